/*
 * Resolves an element's screen rectangle on demand: ScreenRect asks ParentRect, which calls
 * ScreenRect on the parent element, until a canvas or the top ends the recursion. Nothing is
 * cached, so a changed ancestor shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace engine {

Rect RectTransform::ScreenRect() const {
    if (const auto* canvas = GetComponent<Canvas>()) return canvas->pixelRect();
    const Rect parent = ParentRect();
    const Vector2 anchorLow = parent.min + parent.size * anchorMin;
    const Vector2 anchorSpan = parent.size * (anchorMax - anchorMin);
    const Vector2 size = anchorSpan + sizeDelta;
    // With default values on a 1280x720 canvas the pivot lands at (640, 360), and the 100x100
    // rectangle starts at (590, 310).
    const Vector2 pivotPoint = anchorLow + anchorSpan * pivot + anchoredPosition;
    return Rect{pivotPoint - size * pivot, size};
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) return Rect{};
    // A parent without a RectTransform adds no layout of its own; the canvas area is used instead.
    if (const auto* element = parent->GetComponent<RectTransform>()) return element->ScreenRect();
    const auto* canvas = parent->GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->pixelRect() : Rect{};
}

}  // namespace engine
