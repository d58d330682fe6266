#include "bot/ByteReader.h"

#include <bit>

#include "bot/ReplayError.h"

void ByteReader::Fail(const std::string& what) const { throw ReplayError(where_ + ": " + what); }

std::uint8_t ByteReader::U8() {
    if (position_ >= bytes_.size()) Fail("ends in the middle of a record");
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::uint64_t ByteReader::Fixed(int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(U8()) << (8 * i);
    return value;
}

float ByteReader::F32() { return std::bit_cast<float>(U32()); }

double ByteReader::F64() { return std::bit_cast<double>(U64()); }

std::uint64_t ByteReader::Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t byte = U8();
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return value;
    }
    Fail("holds a number longer than 64 bits");
}

std::int64_t ByteReader::Signed() {
    const std::uint64_t bits = Varint();
    return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

std::string ByteReader::String() { return std::string(Raw(Varint())); }

std::string_view ByteReader::Raw(std::size_t size) {
    if (size > bytes_.size() - position_) Fail("ends in the middle of a record");
    const std::string_view taken = bytes_.substr(position_, size);
    position_ += size;
    return taken;
}
