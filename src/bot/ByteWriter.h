#pragma once
// ByteWriter: the replay file's bytes: little-endian fixed-size numbers, numbers' exact bits,
// variable-length whole numbers (7 bits a byte) and length-prefixed strings.

#include <cstdint>
#include <string>
#include <string_view>

class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void U32(std::uint32_t value) { Fixed(value, 4); }
    void U64(std::uint64_t value) { Fixed(value, 8); }
    void F32(float value);
    void F64(double value);
    void Varint(std::uint64_t value);
    // A signed number, small either side of 0 in few bytes.
    void Signed(std::int64_t value);
    void String(std::string_view text);
    void Raw(std::string_view bytes) { bytes_.append(bytes); }

    const std::string& bytes() const { return bytes_; }
    void Clear() { bytes_.clear(); }

private:
    void Fixed(std::uint64_t value, int size);

    std::string bytes_;
};
