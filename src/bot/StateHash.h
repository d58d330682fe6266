#pragma once
// StateHash: a 64-bit hash of the game's state as GameState walks it (XXH3 over every name and
// every number's bits), so two runs that hash alike on a frame played alike up to it. One hash
// object serves many frames: Of() starts afresh each time and allocates nothing. The walk's
// bytes gather in a buffer that is hashed whenever it fills, one call per few thousand bytes.
// The quick hash leaves the names out: the order of the objects and their numbers tell apart
// what a quick look needs to, and it is hashed every frame.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/GameState.h"

class StateHash final : public engine::StateSink {
public:
    // The hash of the running engine's state now.
    std::uint64_t Of(engine::GameState::Depth depth);

    void BeginObject(std::size_t order, std::string_view name) override;
    void BeginPart(std::string_view name) override;
    void Numbers(std::string_view field, std::span<const double> values) override;
    void Text(std::string_view field, std::string_view value) override;

private:
    void Mix(const void* bytes, std::size_t size);
    void Mix(std::string_view text);
    void Flush();

    std::uint64_t hash_ = 0;
    std::array<std::byte, 8192> buffer_{};
    std::size_t used_ = 0;
    bool names_ = true;
};
