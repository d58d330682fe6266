#include "bot/StateHash.h"

#include <algorithm>
#include <cstring>

#define XXH_INLINE_ALL
#include <xxhash.h>

std::uint64_t StateHash::Of(engine::GameState::Depth depth) {
    hash_ = 0;
    used_ = 0;
    names_ = depth == engine::GameState::Depth::Full;
    engine::GameState::Write(*this, depth);
    Flush();
    return hash_;
}

void StateHash::BeginObject(std::size_t order, std::string_view name) {
    const auto place = static_cast<std::uint64_t>(order);
    Mix(&place, sizeof place);
    if (names_) Mix(name);
}

void StateHash::BeginPart(std::string_view name) {
    if (names_) Mix(name);
}

void StateHash::Numbers(std::string_view field, std::span<const double> values) {
    if (names_) Mix(field);
    Mix(values.data(), values.size_bytes());
}

void StateHash::Text(std::string_view field, std::string_view value) {
    Mix(field);
    Mix(value);
}

void StateHash::Mix(const void* bytes, std::size_t size) {
    if (size <= buffer_.size() - used_) {
        std::memcpy(buffer_.data() + used_, bytes, size);
        used_ += size;
        return;
    }
    const auto* from = static_cast<const std::byte*>(bytes);
    while (size > 0) {
        if (used_ == buffer_.size()) Flush();
        const std::size_t taken = std::min(size, buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, from, taken);
        used_ += taken;
        from += taken;
        size -= taken;
    }
}

// Each full buffer is hashed with the hash so far as its seed, so the order of the bytes counts.
void StateHash::Flush() {
    hash_ = XXH3_64bits_withSeed(buffer_.data(), used_, hash_);
    used_ = 0;
}

void StateHash::Mix(std::string_view text) {
    // The length first, so "ab" + "c" and "a" + "bc" differ.
    const auto length = static_cast<std::uint64_t>(text.size());
    Mix(&length, sizeof length);
    Mix(text.data(), text.size());
}
