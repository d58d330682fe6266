#pragma once
// The engine's one seeded random generator. Every random choice of the game goes through it,
// so a seeded headless run repeats exactly. The mapping from raw bits to ranges is our own
// (not the standard library's distributions), so results are the same with every compiler.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // A whole number in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();

private:
    static std::mt19937& Generator();
};

}  // namespace engine
