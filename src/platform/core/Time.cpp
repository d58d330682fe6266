/*
 * Holds the clock's arithmetic: Advance turns one real delta into the scaled, smoothed and
 * accumulated readings, while the setters refuse bad values and keep the old ones.
 */
#include "platform/core/Time.h"

#include "platform/log/Debug.h"

namespace engine {

namespace {
constexpr float kSmoothingWeight = 0.2f;
}

void Time::SetFixedDeltaTime(float seconds) {
    // The negated comparison also refuses NaN, which a plain test for 0 or less would let through.
    if (!(seconds > 0.0f)) {
        Debug::LogError("Time: fixed delta time must be above 0 (got {}); kept {}", seconds, state_.fixedDeltaTime);
        return;
    }
    state_.fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Debug::LogError("Time: time scale must be 0 or more (got {}); kept {}", scale, state_.timeScale);
        return;
    }
    state_.timeScale = scale;
}

void Time::Reset(float fixedDeltaTime) {
    state_ = TimeState{};
    state_.fixedDeltaTime = fixedDeltaTime;
}

void Time::Advance(double realDelta) {
    state_.unscaledDeltaTime = static_cast<float>(realDelta);
    state_.deltaTime = static_cast<float>(realDelta * state_.timeScale);
    // The first frame has no average to blend with and takes its delta whole. Later, an average of
    // 0.020 and a delta of 0.030 give 0.022.
    state_.smoothDeltaTime =
        state_.frameCount == 0
            ? state_.deltaTime
            : state_.smoothDeltaTime + (state_.deltaTime - state_.smoothDeltaTime) * kSmoothingWeight;
    state_.realTime += realDelta;
    state_.time += realDelta * static_cast<double>(state_.timeScale);  // not the float delta: it drifts
    ++state_.frameCount;
}

}  // namespace engine
