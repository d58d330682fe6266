/*
 * One Mersenne Twister, built on first use, feeds integers and floats through Draw, which counts
 * each output until InitState reseeds.
 */
#include "platform/core/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(0);
    return generator;
}

std::uint32_t Random::Draw() {
    ++draws_;
    return static_cast<std::uint32_t>(Generator()());
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
    seed_ = seed;
    draws_ = 0;
}

int Random::Range(int min, int max) {
    // An empty range takes no draw, so the count stays put.
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // With span 10 the limit is 4294967290: a draw of 4294967293 is redrawn, and 23 gives min + 3.
    std::uint64_t draw = 0;
    do {
        draw = Draw();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    constexpr std::uint32_t kSteps = (1u << 24) - 1;  // 24 bits: exact in a float
    return static_cast<float>(Draw() & kSteps) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
