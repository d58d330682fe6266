#pragma once
// The input of the running engine. A driver (the autoplay bot, tests, later a window) stages
// keys, mouse, touches and on-screen controls between frames through the driver side below;
// the frame step latches what was staged into the frame's state, which Input and InputMapper
// read. Every reading is therefore the same for the whole frame, and a key's down and up
// edges are each true in exactly one frame, whoever feeds it.

#include <array>
#include <optional>

#include "platform/core/EngineSystem.h"
#include "platform/input/ButtonLatch.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputFrame.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TouchScreen.h"

namespace engine {

class InputSystem final : public EngineSystem {
public:
    // The running engine's input (created on first use).
    static InputSystem& Current();

    // Driver side: keys and mouse.
    void PressKey(KeyCode key) { Key(key).Press(); }
    void ReleaseKey(KeyCode key) { Key(key).Release(); }
    void TapKey(KeyCode key);
    void PressMouseButton(int button) { PressKey(MouseButtonKey(button)); }
    void ReleaseMouseButton(int button) { ReleaseKey(MouseButtonKey(button)); }
    // Moves the pointer to `position`; the move counts toward this frame's mouse delta.
    void SetMousePosition(Vector2 position);
    // Relative pointer motion, as a locked cursor reports it.
    void MoveMouseBy(Vector2 delta) { stagedMouseDelta_ += delta; }
    void Scroll(Vector2 delta) { stagedScroll_ += delta; }
    TouchScreen& touchScreen() { return touches_; }

    // Driver side: the on-screen controls of the first-person mapper (what touch buttons,
    // sticks and look pads feed; the bot uses them too).
    void PressAction(InputAction action) { Action(action).Press(); }
    void ReleaseAction(InputAction action) { Action(action).Release(); }
    void TapAction(InputAction action);
    // The movement stick, x right and y forward, each -1 to 1; it stays until set again.
    void SetMoveStick(Vector2 stick) { stagedMoveStick_ = stick; }
    void AddLook(Vector2 delta) { stagedLook_ += delta; }
    // Asks for the weapon in `slot`; the mapper reports it for one frame.
    void SelectWeapon(int slot) { stagedWeaponSlot_ = slot; }

    // Driver side: a game controller, a channel of its own beside the on-screen controls, so
    // neither releases what the other holds. Its look stick goes through AddLook.
    void PressPadAction(InputAction action) { PadAction(action).Press(); }
    void ReleasePadAction(InputAction action) { PadAction(action).Release(); }
    // The pad's movement stick, as SetMoveStick; the two add up.
    void SetPadMoveStick(Vector2 stick) { stagedPadStick_ = stick; }
    // The pad went away: everything it held is released and its stick is at rest.
    void ReleasePad();

    // Frame side.
    const ButtonEdge& key(KeyCode key) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 scrollDelta() const { return scroll_; }
    const std::vector<Touch>& touches() const { return touches_.touches(); }
    const ButtonEdge& action(InputAction action) const { return actionFrame_[Index(action)]; }
    Vector2 move() const { return move_; }
    Vector2 look() const { return look_; }
    int weaponSlot() const { return weaponSlot_; }
    // -1, 0 or 1 from the opposing keys (either of a pair counts).
    float KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) const;
    // -1, 0 or 1 from the keys bound to two opposing walking actions, or their arrow keys.
    float WalkAxis(InputAction negative, KeyCode arrowNegative, InputAction positive, KeyCode arrowPositive) const;

    // What the last frame latched, from the drivers or played back.
    const InputFrame& latched() const { return latched_; }
    // The next frame latches `frame` instead of what the drivers staged, which it drops: a
    // replay plays a recorded frame back.
    void PlayBack(const InputFrame& frame) { playBack_ = frame; }

    // The keys of the mapper's actions; the settings bind them again.
    KeyBindings& bindings() { return bindings_; }
    const KeyBindings& bindings() const { return bindings_; }

    void FrameStep(double realSeconds) override;

private:
    static int Index(InputAction action) { return static_cast<int>(action); }
    ButtonLatch& Key(KeyCode key) { return keys_[static_cast<std::size_t>(key)]; }
    ButtonLatch& Action(InputAction action) { return actions_[static_cast<std::size_t>(action)]; }
    ButtonLatch& PadAction(InputAction action) { return padActions_[static_cast<std::size_t>(action)]; }
    // Reads what the drivers staged into `frame` and clears what lasts one frame.
    void TakeStaged(InputFrame& frame);
    // Makes `frame` the frame's state.
    void Apply(const InputFrame& frame);
    void ApplyMapper(const InputFrame& frame);
    bool BoundKeyHeld(InputAction action) const;
    int DigitKeyDown() const;

    std::array<ButtonLatch, kKeyCodeCount> keys_{};
    Vector2 stagedMousePosition_{0.0f};
    Vector2 stagedMouseDelta_{0.0f};
    Vector2 stagedScroll_{0.0f};
    Vector2 mousePosition_{0.0f};
    Vector2 mouseDelta_{0.0f};
    Vector2 scroll_{0.0f};
    TouchScreen touches_;

    KeyBindings bindings_;
    std::array<ButtonLatch, kInputActionCount> actions_{};
    std::array<ButtonEdge, kInputActionCount> actionFrame_{};
    Vector2 stagedMoveStick_{0.0f};
    std::array<ButtonLatch, kInputActionCount> padActions_{};
    Vector2 stagedPadStick_{0.0f};
    Vector2 stagedLook_{0.0f};
    int stagedWeaponSlot_ = -1;
    Vector2 move_{0.0f};
    Vector2 look_{0.0f};
    int weaponSlot_ = -1;
    InputFrame latched_;
    std::optional<InputFrame> playBack_;
};

}  // namespace engine
