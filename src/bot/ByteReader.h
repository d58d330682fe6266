#pragma once
// ByteReader: reads what ByteWriter wrote from a span of bytes. Reading past the end, or a
// whole number longer than any the writer makes, throws ReplayError with `where` in its
// message, so damaged bytes are reported rather than read as numbers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ByteReader {
public:
    ByteReader(std::string_view bytes, std::string where) : bytes_(bytes), where_(std::move(where)) {}

    std::uint8_t U8();
    std::uint32_t U32() { return static_cast<std::uint32_t>(Fixed(4)); }
    std::uint64_t U64() { return Fixed(8); }
    float F32();
    double F64();
    std::uint64_t Varint();
    std::int64_t Signed();
    std::string String();
    std::string_view Raw(std::size_t size);

    bool AtEnd() const { return position_ == bytes_.size(); }
    // Throws ReplayError: "<where>: <what>".
    [[noreturn]] void Fail(const std::string& what) const;

private:
    std::uint64_t Fixed(int size);

    std::string_view bytes_;
    std::string where_;
    std::size_t position_ = 0;
};
