#include "platform/input/GamepadStick.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

struct Tilt {
    Vector2 raw;
    Vector2 expected;
};

TEST(GamepadStick, TheDeadZoneIsRestAndTheTravelBeyondItIsRescaledInItsDirection) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Tilt tilts[] = {
        {{0.15f, 0.1f}, {0.0f, 0.0f}},       // inside the dead zone, though both axes move
        {{0.2f, 0.0f}, {0.0f, 0.0f}},        // its edge
        {{0.6f, 0.0f}, {0.5f, 0.0f}},        // half the travel beyond it
        {{0.0f, -1.0f}, {0.0f, -1.0f}},      // full tilt
        {{1.0f, 1.0f}, {0.7071f, 0.7071f}},  // a square pad's corner is full tilt, not more
        {{0.36f, 0.48f}, {0.3f, 0.4f}},      // length 0.6 diagonally
        {{nan, 0.5f}, {0.0f, 0.0f}},
    };
    for (const Tilt& tilt : tilts) {
        const Vector2 read = GamepadStick::Move(tilt.raw, 0.2f);
        EXPECT_NEAR(read.x, tilt.expected.x, 1e-4f) << tilt.raw.x << ", " << tilt.raw.y;
        EXPECT_NEAR(read.y, tilt.expected.y, 1e-4f) << tilt.raw.x << ", " << tilt.raw.y;
    }
}

// The look stick turns at a steady rate whatever the frame rate, follows a curve (half the travel
// turns a quarter as fast), scales with the look speed, and a long frame is no jump.
TEST(GamepadStick, TheLookStickTurnsAtASteadyRateOnACurve) {
    GamepadOptions options;
    const auto second = [&options](Vector2 raw, int frames) {
        Vector2 sum(0.0f);
        for (int i = 0; i < frames; ++i) sum += GamepadStick::Look(raw, options, 1.0f / static_cast<float>(frames));
        return sum;
    };
    const float full = GamepadStick::kLookPixelsPerSecond;
    EXPECT_NEAR(second({1.0f, 0.0f}, 60).x, full, 0.01f);
    EXPECT_NEAR(second({1.0f, 0.0f}, 30).x, full, 0.01f);
    EXPECT_NEAR(second({0.0f, -0.6f}, 60).y, -full / 4.0f, 0.01f);
    EXPECT_EQ(second({0.1f, 0.1f}, 60), Vector2(0.0f));
    options.SetLookSpeed(2.0f);
    EXPECT_NEAR(second({1.0f, 0.0f}, 60).x, 2.0f * full, 0.01f);
    EXPECT_NEAR(GamepadStick::Look({1.0f, 0.0f}, options, 2.0f).x, 2.0f * full * GamepadStick::kMaxLookSeconds, 0.01f);
}

}  // namespace
