/*
 * Derives the canvas scale and size on demand from the stored window size and the clamped comfort
 * settings, so a change shows at the next query.
 */
#include "platform/ui/UiScale.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/FiniteClamp.h"

namespace engine {

namespace {

constexpr float kUnscaled = 1.0f;

}  // namespace

UiScale& UiScale::Current() { return Engine::Current().System<UiScale>(); }

void UiScale::SetWindowSize(Vector2 pixels) { windowSize_ = glm::max(pixels, Vector2(1.0f)); }

float UiScale::factor() const {
    const Vector2 ratio = windowSize_ / kReference;
    // A 2560 by 1080 window has ratios 2 and 1.5; taking 1.5 gives a canvas about 1707 by 720.
    return std::min(ratio.x, ratio.y);
}

float UiScale::canvasScale(bool hud) const { return factor() * (hud ? hudScale_ : 1.0f); }

Vector2 UiScale::canvasSize(bool hud) const { return windowSize_ / canvasScale(hud); }

void UiScale::SetHudScale(float scale) { hudScale_ = FiniteClamp(scale, kMinHudScale, kMaxHudScale, kUnscaled); }

void UiScale::SetTextScale(float scale) { textScale_ = FiniteClamp(scale, kMinTextScale, kMaxTextScale, kUnscaled); }

}  // namespace engine
