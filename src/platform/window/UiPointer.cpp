#include "platform/window/UiPointer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"

namespace engine {

namespace {

// Whether a tap at this point of the target hits it: images pass taps where their alpha is
// below their threshold (their alpha is the same over the whole plain rectangle).
bool TakesHit(const Graphic& graphic, float alpha) {
    if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) return false;
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image == nullptr || image->IsRaycastLocationValid(alpha);
}

// What makes a canvas that is not a HUD a screen: a control a player can press right now, or a
// backdrop over the whole window that takes the clicks (an ad playing before its close shows).
bool IsScreenHit(const UiHit& hit, const Canvas* canvas, Vector2 windowSize) {
    if (canvas == nullptr || canvas->hud) return false;
    const Graphic& graphic = *hit.graphic.Get();
    const auto* button = dynamic_cast<const Button*>(graphic.GetComponentInParent<Selectable>());
    if (button != nullptr && button->IsInteractable()) return true;
    constexpr float kEdge = 1.0f;  // window pixels: the renderer's rounding
    return glm::all(glm::lessThanEqual(hit.min, Vector2(kEdge))) &&
           glm::all(glm::greaterThanEqual(hit.max, windowSize - kEdge));
}

// Drops the last UTF-8 character of `text`.
void PopCharacter(std::string& text) {
    while (!text.empty()) {
        // Bytes of the form 10xxxxxx continue a character, so removal goes on until a byte of
        // another form is gone: for C3 A9 both bytes go.
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0u) != 0x80u) return;
    }
}

}  // namespace

void UiPointer::FrameDrawn(Vector2 windowSize) {
    screenFrom_ = kNoScreen;
    const Canvas* screen = nullptr;
    // Top down: the topmost screen's canvas, then back to its first hit (a canvas's hits are
    // drawn together).
    for (std::size_t at = hits_.size(); at-- > 0;) {
        const Graphic* graphic = hits_[at].graphic.Get();
        if (graphic == nullptr) continue;
        const auto* canvas = graphic->GetComponentInParent<Canvas>();
        if (screen == nullptr && IsScreenHit(hits_[at], canvas, windowSize)) screen = canvas;
        if (screen == nullptr) continue;
        if (canvas != screen) break;
        screenFrom_ = at;
    }
}

Selectable* UiPointer::HandlerAt(Vector2 point, bool& blocked) const {
    blocked = screenUp();
    const std::size_t lowest = screenUp() ? screenFrom_ : 0;
    for (std::size_t at = hits_.size(); at-- > lowest;) {
        const UiHit& hit = hits_[at];
        const Graphic* graphic = hit.graphic.Get();
        if (graphic == nullptr || !hit.Contains(point) || !TakesHit(*graphic, hit.alpha)) continue;
        blocked = true;
        return graphic->GetComponentInParent<Selectable>();
    }
    return nullptr;
}

void UiPointer::Hover(Selectable* handler) {
    if (hovered_.Get() == handler) return;
    if (auto* events = dynamic_cast<PointerEvents*>(hovered_.Get())) events->Exit();
    hovered_ = handler;
    if (auto* events = dynamic_cast<PointerEvents*>(handler)) events->Enter();
}

void UiPointer::Move(Vector2 windowPoint) {
    point_ = windowPoint;
    bool blocked = false;
    Hover(HandlerAt(point_, blocked));
    Drag(pressed_.Get());
}

void UiPointer::Drag(Selectable* control) const {
    auto* slider = dynamic_cast<Slider*>(control);
    // A rectangle without width would divide by zero. With edges at 100 and 300, a point at 150
    // gives 0.25, or 2.5 on a slider from 0 to 10.
    if (slider == nullptr || pressedMax_.x <= pressedMin_.x) return;
    const float fraction = std::clamp((point_.x - pressedMin_.x) / (pressedMax_.x - pressedMin_.x), 0.0f, 1.0f);
    slider->Slide(slider->minValue() + fraction * (slider->maxValue() - slider->minValue()));
}

bool UiPointer::Press() {
    bool blocked = false;
    Selectable* handler = HandlerAt(point_, blocked);
    pressed_ = handler;
    focused_ = nullptr;
    if (handler == nullptr) return blocked;
    for (auto hit = hits_.rbegin(); hit != hits_.rend(); ++hit) {
        const Graphic* graphic = hit->graphic.Get();
        // Only a graphic on the control's own object counts, so a slider is measured by that
        // rectangle and not by a child's.
        if (graphic != nullptr && graphic->GetComponent<Selectable>() == handler) {
            pressedMin_ = hit->min;
            pressedMax_ = hit->max;
            break;
        }
    }
    if (auto* events = dynamic_cast<PointerEvents*>(handler)) events->Down();
    if (auto* field = dynamic_cast<InputField*>(handler); field != nullptr && field->IsInteractable()) {
        focused_ = field;
    }
    Drag(handler);
    return true;
}

void UiPointer::Release() {
    Selectable* pressed = pressed_.Get();
    pressed_ = nullptr;
    if (pressed == nullptr) return;
    if (auto* events = dynamic_cast<PointerEvents*>(pressed)) events->Up();
    bool blocked = false;
    // A click needs the release over the same control; sliding off before letting go gives only
    // Up.
    if (auto* button = dynamic_cast<Button*>(pressed); button != nullptr && HandlerAt(point_, blocked) == pressed) {
        button->Click();
    }
}

void UiPointer::Leave() {
    pressed_ = nullptr;
    Hover(nullptr);
    point_ = Vector2(-1.0f);
}

bool UiPointer::Type(std::string_view typed) {
    InputField* field = focused_.Get();
    return field != nullptr && field->Type(typed);
}

bool UiPointer::EraseLast() {
    InputField* field = focused_.Get();
    if (field == nullptr) return false;
    std::string text = field->text();
    PopCharacter(text);
    return field->Edit(std::move(text));
}

bool UiPointer::SubmitFocused() {
    InputField* field = focused_.Get();
    // Focus is dropped first, so it is lost even when Submit returns false.
    focused_ = nullptr;
    return field != nullptr && field->Submit();
}

}  // namespace engine
