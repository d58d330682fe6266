/*
 * Appends numbers and strings to one growing string of bytes; fixed-size numbers go out lowest
 * byte first through U8.
 */
#include "bot/ByteWriter.h"

#include <bit>

void ByteWriter::Fixed(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }

void ByteWriter::F64(double value) { U64(std::bit_cast<std::uint64_t>(value)); }

void ByteWriter::Varint(std::uint64_t value) {
    while (value >= 0x80) {
        U8(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    U8(static_cast<std::uint8_t>(value));
}

void ByteWriter::Signed(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    // Interleaves the signs: 0, -1, 1, -2 become 0, 1, 2, 3, so -1 takes one byte instead of ten.
    Varint((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

void ByteWriter::String(std::string_view text) {
    Varint(text.size());
    Raw(text);
}
