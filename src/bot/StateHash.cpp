#include "bot/StateHash.h"

#include <algorithm>
#include <cstring>

#define XXH_INLINE_ALL
#include <xxhash.h>

std::uint64_t StateHash::Of(engine::GameState::Depth depth) {
    Walk(depth, false);
    return hash_;
}

StateDigest StateHash::Digest() {
    Walk(engine::GameState::Depth::Full, true);
    StateDigest digest{hash_, {}};
    digest.parts.reserve(parts_.size());
    for (const auto& [name, hash] : parts_)
        digest.parts.emplace_back(std::string(name), static_cast<std::uint32_t>(hash));
    return digest;
}

void StateHash::Walk(engine::GameState::Depth depth, bool parts) {
    hash_ = 0;
    used_ = 0;
    names_ = depth == engine::GameState::Depth::Full;
    hashParts_ = parts;
    parts_.clear();
    part_ = nullptr;
    engine::GameState::Write(*this, depth);
    Flush();
}

void StateHash::BeginObject(std::size_t order, std::string_view name) {
    // Which objects there are is a part of its own.
    EnterPart("objects");
    const auto place = static_cast<std::uint64_t>(order);
    Mix(&place, sizeof place);
    if (names_) Mix(name);
}

void StateHash::BeginPart(std::string_view name) {
    EnterPart(name);
    if (names_) Mix(name);
}

void StateHash::EnterPart(std::string_view name) {
    if (!hashParts_) return;
    auto found = std::find_if(parts_.begin(), parts_.end(), [name](const auto& part) { return part.first == name; });
    if (found == parts_.end()) found = parts_.emplace(parts_.end(), name, 0);
    part_ = &found->second;
}

// A part's fields come in the order its code writes them, so their names add nothing the
// order does not already say (the dump keeps them).
void StateHash::Numbers(std::string_view /*field*/, std::span<const double> values) {
    Mix(values.data(), values.size_bytes());
}

void StateHash::Text(std::string_view /*field*/, std::string_view value) { Mix(value); }

void StateHash::Mix(const void* bytes, std::size_t size) {
    if (part_ != nullptr) *part_ = XXH3_64bits_withSeed(bytes, size, *part_);
    const auto* from = static_cast<const std::byte*>(bytes);
    if (size <= kSmall && size <= buffer_.size() - used_) {
        // Most pieces are a few numbers: copied in words, without a call.
        std::byte* to = buffer_.data() + used_;
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) std::memcpy(to + i, from + i, 8);
        for (; i < size; ++i) to[i] = from[i];
        used_ += size;
        return;
    }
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
