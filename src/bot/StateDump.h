#pragma once
// StateDump: the game's state as GameState walks it, as readable JSON lines: one line per
// object ({"order": 12, "object": "Player", "parts": {"Transform": {"position": [x, y, z]}}}),
// the engine's systems first at order 0. Numbers keep every bit (shortest round-trip form), so
// two dumps differ exactly where two hashes do. A field named twice in a part gets "#2", "#3".

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "platform/core/GameState.h"

class StateDump final : public engine::StateSink {
public:
    explicit StateDump(std::ostream& out) : out_(out) {}

    // Writes the running engine's state now.
    void Write(engine::GameState::Depth depth);

    void BeginObject(std::size_t order, std::string_view name) override;
    void BeginPart(std::string_view name) override;
    void Numbers(std::string_view field, std::span<const double> values) override;
    void Text(std::string_view field, std::string_view value) override;

private:
    void Flush();
    void Put(std::string_view field, nlohmann::ordered_json value);

    std::ostream& out_;
    nlohmann::ordered_json object_;
    std::string part_;
};
