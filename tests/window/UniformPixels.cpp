/*
 * Tests a pixel for a uniform's colour by its shares of red, green and blue rather than their
 * values, and counts the matches in a square clipped to the picture.
 */
#include "window/UniformPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace test {

bool InUniform(const unsigned char* pixel, engine::Color uniform) {
    const float sum = (pixel[0] + pixel[1] + pixel[2]) / 255.0f;
    const float uniformSum = uniform.r + uniform.g + uniform.b;
    // Also turns a black pixel away before the divisions by `sum`, as long as the uniform is not
    // black.
    if (sum < 0.25f * uniformSum || sum > 1.3f * uniformSum) return false;
    constexpr float kShare = 0.015f;
    return std::abs(pixel[0] / 255.0f / sum - uniform.r / uniformSum) < kShare &&
           std::abs(pixel[1] / 255.0f / sum - uniform.g / uniformSum) < kShare &&
           std::abs(pixel[2] / 255.0f / sum - uniform.b / uniformSum) < kShare;
}

int CountUniform(const std::vector<unsigned char>& picture, int width, int height, engine::Color uniform, int x, int y,
                 int reach) {
    int count = 0;
    // The far edge is left out: y 10 with reach 2 covers rows 8 to 11.
    for (int row = std::max(y - reach, 0); row < std::min(y + reach, height); ++row) {
        for (int column = std::max(x - reach, 0); column < std::min(x + reach, width); ++column) {
            const std::size_t at =
                (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) *
                4;
            if (InUniform(&picture[at], uniform)) ++count;
        }
    }
    return count;
}

}  // namespace test
