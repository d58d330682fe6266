#pragma once
// The layout rectangle of an interface element, beside its object's Transform. Its anchors are
// fractions of the parent element's rectangle (or of the canvas), its pivot a fraction of its
// own; anchoredPosition places the pivot relative to the anchors, and sizeDelta is its size
// beyond the anchors' span.

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Both anchors at one point of the parent (as a crosshair that follows the aim).
    void SetAnchors(Vector2 point) { anchorMin = anchorMax = point; }
    // Where the element lies on screen, resolved through its parents up to the canvas. An
    // element on a canvas's own object covers the canvas; one under no canvas is laid out in
    // an empty area.
    Rect ScreenRect() const;

private:
    Rect ParentRect() const;
};

}  // namespace engine
