#pragma once
// UiScale: how the interface's canvases meet the window. Every screen is laid out against one
// reference size; a window of another size shows it scaled by the smaller of its two ratios to
// the reference (so what fits the reference fits every window, and the canvas grows along the
// window's longer side, where its anchors spread the elements). The player's comfort settings
// add a scale for the HUD's canvases and one for text. Headless runs keep the reference size.

#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"

namespace engine {

class UiScale final : public EngineSystem {
public:
    static constexpr Vector2 kReference{1280.0f, 720.0f};
    static constexpr float kMinHudScale = 0.75f;
    static constexpr float kMaxHudScale = 1.25f;
    static constexpr float kMinTextScale = 1.0f;
    static constexpr float kMaxTextScale = 1.5f;

    // The running engine's interface scale (created on first use).
    static UiScale& Current();

    // The window's size in pixels, set by the window each frame; sizes below one pixel count as one.
    void SetWindowSize(Vector2 pixels);
    Vector2 windowSize() const { return windowSize_; }
    // Window pixels per canvas pixel.
    float factor() const;
    // Window pixels per canvas pixel of a canvas (a HUD's at the HUD scale too).
    float canvasScale(bool hud) const;
    // A canvas's size in its own pixels: the window at the scale (and a HUD's at the HUD scale too).
    Vector2 canvasSize(bool hud) const;

    // Comfort settings, clamped to their ranges (a value that is not a number keeps 1).
    void SetHudScale(float scale);
    float hudScale() const { return hudScale_; }
    void SetTextScale(float scale);
    float textScale() const { return textScale_; }

private:
    Vector2 windowSize_ = kReference;
    float hudScale_ = 1.0f;
    float textScale_ = 1.0f;
};

}  // namespace engine
