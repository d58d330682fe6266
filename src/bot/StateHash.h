#pragma once
// StateHash: a 64-bit hash of the game's state as GameState walks it (XXH3 over the objects' and
// parts' names and every number's bits), so two runs that hash alike on a frame played alike
// up to it. One hash
// object serves many frames and allocates nothing once it has seen every part: the walk's bytes
// gather in a buffer that is hashed whenever it fills, one call per few thousand bytes.
//
// The quick hash leaves the names out (the order of the objects and their numbers tell apart
// what a quick look needs to) and is cheap enough for every frame. The digest is the full
// hash with one hash per part beside it, to say where two frames differ.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "bot/StateDigest.h"
#include "platform/core/GameState.h"

class StateHash final : public engine::StateSink {
public:
    // The hash of the running engine's state now.
    std::uint64_t Of(engine::GameState::Depth depth);
    // The full hash of the running engine's state now, with its parts'.
    StateDigest Digest();

    void BeginObject(std::size_t order, std::string_view name) override;
    void BeginPart(std::string_view name) override;
    void Numbers(std::string_view field, std::span<const double> values) override;
    void Text(std::string_view field, std::string_view value) override;

private:
    void Walk(engine::GameState::Depth depth, bool parts);
    void EnterPart(std::string_view name);
    void Mix(const void* bytes, std::size_t size);
    void Mix(std::string_view text);
    void Flush();

    static constexpr std::size_t kSmall = 64;

    std::uint64_t hash_ = 0;
    std::array<std::byte, 8192> buffer_{};
    std::size_t used_ = 0;
    bool names_ = true;
    // The digest's parts: each part's running hash, and the one the walk is in (or none).
    std::vector<std::pair<std::string_view, std::uint64_t>> parts_;
    std::uint64_t* part_ = nullptr;
    bool hashParts_ = false;
};
