#pragma once
// KeyButton: beside a button, it lets an input action press the button just as a click does, and
// shows the key bound to that action on the button (a rebinding shows the new key the next
// frame). The key presses the button only while a click could: the button is interactable and
// no screen with buttons of its own lies over the button's canvas. A button that appears in the
// frame of a press does not take that press, so one key press never runs two buttons that swap
// places (a switch's two halves, the pause button and the pause screen's Resume).

#include "platform/core/Component.h"
#include "platform/input/InputAction.h"
#include "platform/ui/Text.h"

namespace engine {
class Button;
}  // namespace engine

class KeyButton final : public engine::Component {
public:
    engine::InputAction action = engine::InputAction::Count;
    engine::Ref<engine::Text> keyText;  // where the key's name is printed

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowKey() const;

    engine::Ref<engine::Button> button_;
    int shownFrame_ = -1;
};
