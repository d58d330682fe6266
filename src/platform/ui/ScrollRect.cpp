/*
 * Each Update lays out the content, takes the wheel, drag and key input, then lays it out again so
 * the new offset shows in the same frame. All scrolling goes through SetOffset, whose limit comes
 * from the content height measured by the latest PlaceContent. Pointer positions arrive in screen
 * pixels and are converted to canvas pixels before they meet a rectangle.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// Canvas pixels per screen pixel of the input's points (both cover the window).
Vector2 CanvasPerScreen(const Canvas* canvas) {
    if (canvas == nullptr) return Vector2(1.0f);
    // At least one pixel each way, so a window of no size does not divide by zero.
    const Vector2 screen(static_cast<float>(std::max(Screen::width(), 1)),
                         static_cast<float>(std::max(Screen::height(), 1)));
    return canvas->size() / screen;
}

}  // namespace

void ScrollRect::SetOffset(float pixels) {
    // std::clamp would let a NaN through, and the offset would then stay NaN through later
    // scrolling.
    if (std::isnan(pixels)) return;
    offset_ = std::clamp(pixels, 0.0f, maxOffset());
}

float ScrollRect::maxOffset() const {
    const auto* viewport = GetComponent<RectTransform>();
    const float shown = viewport != nullptr ? viewport->ScreenRect().size.y : 0.0f;
    // Content of 500 in a viewport of 300 can scroll 200; content of 200 gives 0.
    return std::max(contentHeight_ - shown, 0.0f);
}

void ScrollRect::Update() {
    PlaceContent();
    const InputSystem& input = InputSystem::Current();
    if (Contains(input.mousePosition())) {
        keyHolder_ = this;
        // The offset grows downwards, so a wheel turned up (positive y) must reduce it.
        ScrollBy(-input.scrollDelta().y * lineStep);
    }
    FollowDrag();
    if (hasKeys()) FollowKeys();
    PlaceContent();
}

void ScrollRect::PlaceContent() {
    if (!content) return;
    content->anchorMin = Vector2(0.0f, 1.0f);
    content->anchorMax = Vector2(1.0f, 1.0f);
    content->pivot = Vector2(0.5f, 1.0f);
    content->anchoredPosition = Vector2(0.0f, offset_);
    contentHeight_ = ContentHeight();
    content->sizeDelta = Vector2(0.0f, contentHeight_);
    // The content may have shrunk: at offset 200 in a viewport of 300, going from 500 to 400 high
    // pulls the offset back to 100.
    offset_ = std::min(offset_, maxOffset());
    content->anchoredPosition = Vector2(0.0f, offset_);
}

// From the content's top to the lowest bottom of its active children.
float ScrollRect::ContentHeight() const {
    const float top = content->ScreenRect().max().y;
    float bottom = top;
    for (const Transform* child : content->transform().children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        if (rect != nullptr && child->gameObject().activeSelf()) bottom = std::min(bottom, rect->ScreenRect().min.y);
    }
    // Canvas y runs up: a top at 500 and a lowest child bottom at 380 give 120. Without active
    // children the height is 0.
    return top - bottom;
}

bool ScrollRect::Contains(Vector2 screenPoint) const {
    const auto* viewport = GetComponent<RectTransform>();
    return viewport != nullptr &&
           viewport->ScreenRect().Contains(screenPoint * CanvasPerScreen(GetComponentInParent<Canvas>()));
}

// A finger (or the held mouse button) that went down on the viewport carries the content along.
void ScrollRect::FollowDrag() {
    const float scale = CanvasPerScreen(GetComponentInParent<Canvas>()).y;
    for (const Touch& touch : InputSystem::Current().touches()) {
        // Tested before the comparison below, so a finger that has just landed becomes the
        // dragging one, replacing an earlier one.
        if (touch.phase == TouchPhase::Began && Contains(touch.position)) dragFinger_ = touch.fingerId;
        if (touch.fingerId != dragFinger_) continue;
        if (touch.phase == TouchPhase::Moved) ScrollBy(touch.deltaPosition.y * scale);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) dragFinger_ = -1;
    }
}

void ScrollRect::FollowKeys() {
    const InputSystem& input = InputSystem::Current();
    const auto* viewport = GetComponent<RectTransform>();
    // A page keeps one step of overlap: 300 high with a step of 60 moves 240. A low viewport still
    // moves a whole step.
    const float page = std::max((viewport != nullptr ? viewport->ScreenRect().size.y : 0.0f) - lineStep, lineStep);
    if (input.key(KeyCode::UpArrow).down()) ScrollBy(-lineStep);
    if (input.key(KeyCode::DownArrow).down()) ScrollBy(lineStep);
    if (input.key(KeyCode::PageUp).down()) ScrollBy(-page);
    if (input.key(KeyCode::PageDown).down()) ScrollBy(page);
}

}  // namespace engine
