/*
 * Drives one property from a captured start value to an end value. Rebuild captures the start,
 * Restart rewinds the clock, and Update turns elapsed time into eased progress that Apply blends
 * into the property. Progress is recomputed from total elapsed time each frame, so no error builds
 * up over the passes.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "platform/kits/TweenAnimation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/easing.hpp>

#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return glm::quadraticEaseIn(t);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(t);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(t);
        case Ease::InCubic:
            return glm::cubicEaseIn(t);
        case Ease::OutCubic:
            return glm::cubicEaseOut(t);
        case Ease::InOutCubic:
            return glm::cubicEaseInOut(t);
        case Ease::InSine:
            return glm::sineEaseIn(t);
        case Ease::OutSine:
            return glm::sineEaseOut(t);
        case Ease::InOutSine:
            return glm::sineEaseInOut(t);
        case Ease::OutBack:
            // Rises above 1 before settling, so the property briefly passes its end value.
            return glm::backEaseOut(t);
        case Ease::OutBounce:
            return glm::bounceEaseOut(t);
    }
    return t;
}
}  // namespace

void TweenAnimation::Start() {
    if (built_) return;
    Rebuild();
    if (autoPlay) Restart();
}

void TweenAnimation::Rebuild() {
    // Undoes the running tween first, so the start captured below is the original value and not a
    // halfway one. For a Value tween this also notifies the listeners.
    if (built_) Apply(0.0f);
    const Transform& target = transform();
    startV3_ = animationType == TweenType::Move ? target.localPosition() : target.localScale();
    startRotation_ = target.localRotation();
    startFloat_ = animationType == TweenType::Value ? value_ : target.localScale().x;
    built_ = true;
    playing_ = false;
    complete_ = false;
    elapsed_ = 0.0f;
}

void TweenAnimation::Restart() {
    if (!built_) Rebuild();
    elapsed_ = 0.0f;
    complete_ = false;
    playing_ = true;
    Apply(0.0f);
}

void TweenAnimation::Update() {
    if (!playing_) return;
    elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (elapsed_ < delay) return;
    const float played = elapsed_ - delay;
    // Zero loops count as one pass, and any negative number as endless.
    const int passes = loops < 0 ? -1 : std::max(loops, 1);
    const float total = duration * static_cast<float>(passes);
    if (passes > 0 && played >= total) {
        // The flags change before Apply, so an onValueChanged listener sees isComplete() on the
        // last value, and a Restart it calls is not undone here.
        complete_ = true;
        playing_ = false;
    }
    Apply(EasedProgress(complete_ ? total : played));
}

float TweenAnimation::EasedProgress(float seconds) const {
    // Avoids dividing by zero: jumps to the final state, which for an even number of yoyo passes
    // is the start.
    if (duration <= 0.0f) return Eased(easeType, loopType == LoopType::Yoyo && loops % 2 == 0 ? 0.0f : 1.0f);
    const float passes = seconds / duration;
    float pass = std::floor(passes);
    float within = passes - pass;
    // With duration 2 and 3 loops, the final 6 s give pass 3, within 0; this makes it pass 2,
    // within 1, so the tween rests at its end instead of snapping back.
    if (within == 0.0f && pass > 0.0f) {  // the end of a pass, not the start of the next
        within = 1.0f;
        pass -= 1.0f;
    }
    const bool backward = loopType == LoopType::Yoyo && std::fmod(pass, 2.0f) == 1.0f;
    return Eased(easeType, backward ? 1.0f - within : within);
}

void TweenAnimation::Apply(float progress) {
    Transform& target = transform();
    switch (animationType) {
        case TweenType::Move:
            target.SetLocalPosition(glm::mix(startV3_, endValueV3, progress));
            break;
        case TweenType::Rotate:
            // Slerp takes the shorter arc: from no rotation, an end of 270 degrees about one axis
            // turns 90 the other way.
            target.SetLocalRotation(glm::slerp(startRotation_, Rotation::Euler(endValueV3), progress));
            break;
        case TweenType::Scale:
            target.SetLocalScale(glm::mix(startV3_, endValueV3, progress));
            break;
        case TweenType::UniformScale:
            target.SetLocalScale(Vector3(startFloat_ + (endValueFloat - startFloat_) * progress));
            break;
        case TweenType::Value:
            value_ = startFloat_ + (endValueFloat - startFloat_) * progress;
            onValueChanged.Invoke(value_);
            break;
    }
}

}  // namespace engine
