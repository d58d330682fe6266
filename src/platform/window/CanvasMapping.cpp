/*
 * Turns canvas rectangles into window ones by one scale and a vertical flip. The scale is read
 * when the mapping is made, while textPixel reads the text scale at each call.
 */
#include "platform/window/CanvasMapping.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScale.h"

namespace engine {

CanvasMapping::CanvasMapping(const Canvas& canvas, float windowHeight)
    : CanvasMapping(UiScale::Current().canvasScale(canvas.hud), windowHeight) {}

CanvasMapping CanvasMapping::Of(const RectTransform& element, float windowHeight) {
    const auto* canvas = element.GetComponentInParent<Canvas>();
    return canvas != nullptr ? CanvasMapping(*canvas, windowHeight)
                             : CanvasMapping(UiScale::Current().canvasScale(false), windowHeight);
}

float CanvasMapping::textPixel() const { return scale_ * UiScale::Current().textScale(); }

CanvasMapping::Area CanvasMapping::ToWindow(const Rect& area) const {
    // The flip swaps the edges: at scale 1 in a window 720 high, canvas y from 100 to 200 becomes
    // 520 to 620.
    return Area{Vector2(area.min.x * scale_, windowHeight_ - area.max().y * scale_),
                Vector2(area.max().x * scale_, windowHeight_ - area.min.y * scale_)};
}

}  // namespace engine
