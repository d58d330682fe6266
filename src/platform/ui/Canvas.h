#pragma once
// The root of an interface: the screen area its elements are laid out in and how it is placed.
// A disabled canvas shows nothing and takes no clicks.

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RenderMode.h"

namespace engine {

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float planeDistance = 100.0f;   // distance from the camera in ScreenSpaceCamera mode
    int sortingOrder = 0;           // higher draws on top
    Vector2 size{1280.0f, 720.0f};  // pixels of the screen area
    bool hud = false;               // a heads-up display: the player's HUD scale applies to it

    Rect pixelRect() const { return Rect{Vector2(0.0f), size}; }
};

}  // namespace engine
