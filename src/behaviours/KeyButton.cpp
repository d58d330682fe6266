/*
 * Clicks a button when an input action is pressed and keeps the name of the action's key in a
 * text. OnEnable notes the current frame so that Update can ignore a press made in it; the other
 * presses are checked against the button's state and the canvases above it.
 */
#include "behaviours/KeyButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputMapper.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

bool HasInteractableButton(const engine::Canvas& canvas) {
    for (const engine::Button* button : canvas.gameObject().GetComponentsInChildren<engine::Button>()) {
        if (button->IsInteractable()) return true;
    }
    return false;
}

// Whether a screen with an interactable button is up on a canvas drawn above `object`'s.
bool CoveredByButtons(const engine::GameObject& object) {
    const auto* own = object.GetComponentInParent<engine::Canvas>();
    // An object outside any canvas counts as order 0. Canvases of equal order do not cover each
    // other.
    const int order = own ? own->sortingOrder : 0;
    bool covered = false;
    engine::GameObject::ForEachObjectOfType<engine::Canvas>([&](const engine::Canvas& canvas) {
        // The walk goes on after a hit, so the covered test keeps a later canvas from overwriting
        // the result with false.
        if (!covered && &canvas != own && canvas.enabled() && canvas.sortingOrder > order)
            covered = HasInteractableButton(canvas);
    });
    return covered;
}

}  // namespace

void KeyButton::Awake() { button_ = GetComponent<engine::Button>(); }

void KeyButton::OnEnable() {
    shownFrame_ = engine::Time::frameCount();
    ShowKey();
}

void KeyButton::Update() {
    ShowKey();
    if (!engine::InputMapper::Press(action) || shownFrame_ == engine::Time::frameCount()) return;
    engine::Button* button = button_.Get();
    // The scan over all canvases comes last, so it runs only for a press that the button could
    // take.
    if (button && button->IsInteractable() && !CoveredByButtons(gameObject())) button->Click();
}

// Written only when the binding changed, so a steady frame allocates nothing.
void KeyButton::ShowKey() const {
    engine::Text* text = keyText.Get();
    if (!text) return;
    const std::string_view name = engine::KeyName(engine::InputSystem::Current().bindings().key(action));
    if (text->text != name) text->text.assign(name);
}
