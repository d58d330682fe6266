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

    // The seed of the last InitState and the generator's outputs drawn since: together they
    // are the generator's whole state, for the game's state hash.
    static std::uint32_t seed() { return seed_; }
    static std::uint64_t drawCount() { return draws_; }

private:
    static std::mt19937& Generator();
    static std::uint32_t Draw();

    static inline std::uint32_t seed_ = 0;
    static inline std::uint64_t draws_ = 0;
};

}  // namespace engine
