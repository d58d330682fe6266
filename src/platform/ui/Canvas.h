#pragma once
// The root of an interface: the screen area its elements are laid out in and how it is placed.
// Its area is the window at the interface's scale (UiScale): the reference size headless, and
// as wide or as tall as the window allows at the scale in a window. A disabled canvas shows
// nothing and takes no clicks.

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RenderMode.h"
#include "platform/ui/UiScale.h"

namespace engine {

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float planeDistance = 100.0f;  // distance from the camera in ScreenSpaceCamera mode
    int sortingOrder = 0;          // higher draws on top
    bool hud = false;              // a heads-up display: the player's HUD scale applies to it

    // The screen area in the canvas's own pixels.
    Vector2 size() const { return UiScale::Current().canvasSize(hud); }
    Rect pixelRect() const { return Rect{Vector2(0.0f), size()}; }
};

}  // namespace engine
