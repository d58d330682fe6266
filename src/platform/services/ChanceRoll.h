#pragma once
// ChanceRoll: a simulated service's own seeded generator, apart from the game's engine::Random,
// so that ad and analytics outcomes never shift the game's random sequence. Raw bits are mapped
// to [0, 1) by our own arithmetic, so outcomes are the same with every standard library.

#include <cstdint>
#include <random>

namespace engine {

class ChanceRoll {
public:
    explicit ChanceRoll(std::uint32_t seed) : generator_(seed) {}

    // A number in [0, 1).
    double Next() { return static_cast<double>(generator_()) / 4294967296.0; }
    // True with the given probability (0 never, 1 always).
    bool Hit(double probability) { return Next() < probability; }

private:
    std::mt19937 generator_;
};

}  // namespace engine
