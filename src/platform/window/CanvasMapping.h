#pragma once
// CanvasMapping: where a canvas's pixels land in the window. A canvas covers the window at one
// scale in both directions (the interface's, times the HUD scale for a HUD), so its anchors
// spread the layout along the window's longer side; canvas y runs up, window y down. The
// interface renderer draws through it, the pointer's hit list is in its window pixels, and tests
// find an element's place with it.

#include "platform/core/MathTypes.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;
class RectTransform;

class CanvasMapping {
public:
    // The corners of a rectangle in window pixels, `min` at the top left.
    struct Area {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
    };

    CanvasMapping(const Canvas& canvas, float windowHeight);
    // The canvas of `element` (the one above it), or the reference mapping without one.
    static CanvasMapping Of(const RectTransform& element, float windowHeight);

    // Window pixels per canvas pixel.
    float scale() const { return scale_; }
    // Window pixels per canvas pixel of text (the text scale applied too).
    float textPixel() const;
    Area ToWindow(const Rect& area) const;

private:
    CanvasMapping(float scale, float windowHeight) : scale_(scale), windowHeight_(windowHeight) {}

    float scale_;
    float windowHeight_;
};

}  // namespace engine
