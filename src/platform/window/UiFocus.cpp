/*
 * Keeps a list of controls in drawing order and a focus that moves within it. Refresh rebuilds the
 * list through Collect and KeepTopmostScreen and keeps the old focus if its control is still
 * there; Move, Next, Press and Back then act on that list, so it has to be refreshed first.
 * Whether the focus shows is kept apart from which control has it, so hiding it does not lose the
 * place.
 */
#include "platform/window/UiFocus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 3> kBackButtonNames{"BtnBack", "BtnClose", "BtnResume"};
// A control off to the side counts this much more than one straight ahead.
constexpr float kSidewaysWeight = 2.0f;

// Selectables that are neither buttons nor sliders are left out, since Move and Press act on these
// two alone.
bool Focusable(const Selectable& control) {
    return control.IsInteractable() &&
           (dynamic_cast<const Button*>(&control) != nullptr || dynamic_cast<const Slider*>(&control) != nullptr);
}

// Window pixels run downwards, so up is negative y.
Vector2 AxisOf(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::Up:
            return Vector2(0.0f, -1.0f);
        case FocusDirection::Down:
            return Vector2(0.0f, 1.0f);
        case FocusDirection::Left:
            return Vector2(-1.0f, 0.0f);
        case FocusDirection::Right:
            break;
    }
    return Vector2(1.0f, 0.0f);
}

// How far apart two spans are (0 when they overlap).
float Gap(float lowA, float highA, float lowB, float highB) { return std::max({lowB - highA, lowA - highB, 0.0f}); }

}  // namespace

bool UiFocus::IsBackButton(std::string_view name) {
    return std::find(kBackButtonNames.begin(), kBackButtonNames.end(), name) != kBackButtonNames.end();
}

void UiFocus::Refresh(const UiPointer& pointer, bool active) {
    controls_.clear();
    if (!active) {
        focused_ = nullptr;
        return;
    }
    Collect(pointer);
    KeepTopmostScreen();
    // Find also returns null for a null focus, so an empty focus and one whose control left the
    // list both restart at the first control.
    if (Find(focused_.Get()) == nullptr) focused_ = FirstControl();
}

void UiFocus::Collect(const UiPointer& pointer) {
    for (const UiHit& hit : pointer.hits()) {
        const Graphic* graphic = hit.graphic.Get();
        // Looks on the graphic's own object, not its parents, so a button's label does not add a
        // second rectangle for it.
        Selectable* control = graphic != nullptr ? graphic->GetComponent<Selectable>() : nullptr;
        if (control == nullptr || !Focusable(*control) || Find(control) != nullptr) continue;
        bool blocked = false;
        // HandlerAt looks up through parents, so a label drawn over the middle of its button still
        // answers with the button, while another control or a backdrop there does not.
        if (pointer.HandlerAt((hit.min + hit.max) * 0.5f, blocked) != control) continue;  // covered
        controls_.push_back(Control{control, hit.min, hit.max});
    }
}

void UiFocus::KeepTopmostScreen() {
    if (controls_.empty()) return;
    // The hit list is in drawing order: the last control is on the topmost screen.
    const Canvas* screen = controls_.back().control->GetComponentInParent<Canvas>();
    // Erasing keeps the remaining entries in drawing order, which FirstControl and Next rely on.
    std::erase_if(controls_, [screen](const Control& entry) {
        return !entry.control || entry.control->GetComponentInParent<Canvas>() != screen;
    });
}

// The result points into controls_ and is good only until the next Refresh.
const UiFocus::Control* UiFocus::Find(const Selectable* control) const {
    if (control == nullptr) return nullptr;
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [control](const Control& entry) { return entry.control.Get() == control; });
    return found != controls_.end() ? &*found : nullptr;
}

Selectable* UiFocus::FirstControl() const {
    for (const Control& entry : controls_) {
        if (!IsBackButton(entry.control->gameObject().name())) return entry.control.Get();
    }
    // Reached when the screen has nothing but back buttons, or no controls at all.
    return controls_.empty() ? nullptr : controls_.front().control.Get();
}

bool UiFocus::ShowIfHidden() {
    if (shown_) return false;
    shown_ = true;
    return true;
}

void UiFocus::Show() { shown_ = true; }

void UiFocus::Hide() { shown_ = false; }

void UiFocus::Move(FocusDirection direction) {
    if (ShowIfHidden()) return;
    const Control* from = Find(focused_.Get());
    if (from == nullptr) return;
    auto* slider = dynamic_cast<Slider*>(from->control.Get());
    if (slider != nullptr && (direction == FocusDirection::Left || direction == FocusDirection::Right)) {
        // A range of 0 to 100 moves by 5; a whole-number range of 0 to 10 would move by 0.5, so
        // its step is raised to 1.
        float step = (slider->maxValue() - slider->minValue()) / kSliderSteps;
        if (slider->wholeNumbers()) step = std::max(step, 1.0f);
        slider->Slide(slider->value() + (direction == FocusDirection::Right ? step : -step));
        return;
    }
    // With nothing in that direction the focus stays where it is.
    if (Selectable* next = Nearest(*from, direction)) focused_ = next;
}

// Scores each candidate by the distance between middles along the axis plus twice the gap between
// the spans across it; the lowest wins. Moving right, a control 100 ahead in the same row scores
// 100 and beats one 60 ahead with a gap of 30, which scores 60 + 2 * 30 = 120. On a tie the one
// drawn earlier is kept.
Selectable* UiFocus::Nearest(const Control& from, FocusDirection direction) const {
    const Vector2 axis = AxisOf(direction);
    const bool vertical = axis.x == 0.0f;
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Control& entry : controls_) {
        const Vector2 offset = entry.middle() - from.middle();
        const float ahead = glm::dot(offset, axis);
        if (&entry == &from || ahead <= 0.0f) continue;
        // Sideways distance: none for a control in the same column (or row) as the focused one.
        const float sideways = vertical ? Gap(from.min.x, from.max.x, entry.min.x, entry.max.x)
                                        : Gap(from.min.y, from.max.y, entry.min.y, entry.max.y);
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = entry.control.Get();
        }
    }
    return best;
}

void UiFocus::Next(bool backwards) {
    // The empty check also guards the remainder below against a count of zero.
    if (ShowIfHidden() || controls_.empty()) return;
    const Control* from = Find(focused_.Get());
    const auto count = static_cast<std::ptrdiff_t>(controls_.size());
    const std::ptrdiff_t at = from != nullptr ? from - controls_.data() : 0;
    // Adding count - 1 steps back without a negative remainder: from 0 of 4 it gives 3 % 4 = 3,
    // the last control.
    const std::ptrdiff_t next = (at + (backwards ? count - 1 : 1)) % count;
    focused_ = controls_[static_cast<std::size_t>(next)].control;
}

bool UiFocus::Press() {
    if (ShowIfHidden()) return false;
    auto* button = dynamic_cast<Button*>(focused_.Get());
    return button != nullptr && button->Click();
}

// Works without showing the focus first. The first back button in drawing order ends the search,
// whatever its Click returns.
bool UiFocus::Back() {
    for (const Control& entry : controls_) {
        auto* button = dynamic_cast<Button*>(entry.control.Get());
        if (button != nullptr && IsBackButton(button->gameObject().name())) return button->Click();
    }
    return false;
}

}  // namespace engine
