/*
 * Feeds one game controller at a time into the game's input or into the interface's focus. Handle
 * takes device and button events, while Update polls the sticks and triggers once a call; inPlay
 * tells both whether the pad plays the game or works a screen. Open and Close keep pad_ and padId_
 * in step, with null and -1 standing for no pad. The held flags and stickDirection_ remember the
 * last poll, so that Update can tell a change from a state that goes on.
 */
#include "platform/window/WindowGamepad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/GamepadOptions.h"
#include "platform/input/GamepadStick.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PadLayout.h"
#include "platform/log/Debug.h"
#include "platform/window/UiFocus.h"

namespace engine {

namespace {

// The table's buttons are numbered as SDL numbers them.
static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A &&
              static_cast<int>(PadButton::B) == SDL_CONTROLLER_BUTTON_B &&
              static_cast<int>(PadButton::X) == SDL_CONTROLLER_BUTTON_X &&
              static_cast<int>(PadButton::Y) == SDL_CONTROLLER_BUTTON_Y &&
              static_cast<int>(PadButton::Back) == SDL_CONTROLLER_BUTTON_BACK &&
              static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START &&
              static_cast<int>(PadButton::LeftStick) == SDL_CONTROLLER_BUTTON_LEFTSTICK &&
              static_cast<int>(PadButton::LeftShoulder) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER &&
              static_cast<int>(PadButton::RightShoulder) == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER &&
              static_cast<int>(PadButton::DPadUp) == SDL_CONTROLLER_BUTTON_DPAD_UP &&
              static_cast<int>(PadButton::DPadDown) == SDL_CONTROLLER_BUTTON_DPAD_DOWN);

// SDL's axes run from -32768 to 32767, so full tilt one way comes out just past 1 in size and
// Stick clamps it.
constexpr float kAxisRange = 32767.0f;
// A trigger reads from 0 to 32767, so it counts as pressed from 16384 up.
constexpr float kTriggerPressed = 0.5f;  // of a trigger's travel
constexpr float kStickPoints = 0.5f;     // of the left stick's travel, for moving the focus
// Both repeat times are in seconds.
constexpr float kStickFirstRepeat = 0.4f;
constexpr float kStickRepeat = 0.15f;

// InputAction::Count stands for a button with no action, and callers must test for it. If a button
// were listed twice, the first entry would win.
InputAction ActionOf(Uint8 button) {
    for (const PadBinding& entry : kPadLayout) {
        if (static_cast<int>(entry.button) == button) return entry.action;
    }
    return InputAction::Count;
}

// The buttons that work the interface's focus over a screen.
bool IsMenuButton(Uint8 button) {
    // Keep these cases the same as Navigate's: a button named here but not there would be
    // swallowed over a screen and do nothing.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return true;
        default:
            return false;
    }
}

void Navigate(UiFocus& focus, Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            focus.Press();
            break;
        case SDL_CONTROLLER_BUTTON_B:
            focus.Back();
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            focus.Move(FocusDirection::Up);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            focus.Move(FocusDirection::Down);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            focus.Move(FocusDirection::Left);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            focus.Move(FocusDirection::Right);
            break;
        default:
            break;
    }
}

// The direction a stick points in (y up) when tilted far enough, else -1.
int PointedDirection(Vector2 stick) {
    // The larger of the two components has to reach half travel: (0.4, 0.45) points nowhere, while
    // (0.6, -0.7) points down. An exact diagonal counts as up or down.
    if (std::max(std::abs(stick.x), std::abs(stick.y)) < kStickPoints) return -1;
    if (std::abs(stick.x) > std::abs(stick.y)) {
        return static_cast<int>(stick.x > 0.0f ? FocusDirection::Right : FocusDirection::Left);
    }
    return static_cast<int>(stick.y > 0.0f ? FocusDirection::Up : FocusDirection::Down);
}

}  // namespace

WindowGamepad::WindowGamepad(UiFocus& focus) : focus_(focus) {
    // A failure leaves the object usable but idle: Handle and the destructor return at once, and
    // Update finds no pad.
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) {
        Debug::LogWarning("no game controllers: {}", SDL_GetError());
        return;
    }
    // Takes a pad that was plugged in before the start.
    OpenFirst();
}

WindowGamepad::~WindowGamepad() {
    if (!available_) return;
    // The pad must be closed while its subsystem is still running.
    Close();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowGamepad::Open(int deviceIndex) {
    // A pad already in use is kept, so a second one is ignored until the first goes.
    if (pad_ != nullptr || !SDL_IsGameController(deviceIndex)) return;
    pad_ = SDL_GameControllerOpen(deviceIndex);
    if (pad_ == nullptr) return;
    // The device index is just a place in the current list. Button and removal events carry the
    // instance id, so that is what gets stored.
    padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    const char* name = SDL_GameControllerName(pad_);
    Debug::Log("game controller: {}", name != nullptr ? name : "unnamed");
}

void WindowGamepad::Close() {
    if (pad_ == nullptr) return;
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    padId_ = -1;
    // Clears the remembered state so the next pad starts with triggers up and stick centred.
    // Actions still held in the InputSystem are not released here; Handle does that on removal.
    fireHeld_ = false;
    zoomHeld_ = false;
    stickDirection_ = -1;
}

void WindowGamepad::OpenFirst() {
    // Stops at the first pad that opens, passing over joysticks that are not game controllers and
    // pads that fail to open.
    for (int index = 0; index < SDL_NumJoysticks() && pad_ == nullptr; ++index) Open(index);
}

void WindowGamepad::Handle(const SDL_Event& event, bool inPlay) {
    if (!available_) return;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, while in the removal event below it is an instance
            // id.
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (event.cdevice.which != padId_) break;
            Close();
            // A removed pad sends no more button-up events, so without this its held actions would
            // stay pressed. Then another connected pad, if there is one, takes over.
            InputSystem::Current().ReleasePad();
            OpenFirst();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.which == padId_) Button(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN, inPlay);
            break;
        default:
            break;
    }
}

void WindowGamepad::Button(const SDL_ControllerButtonEvent& button, bool down, bool inPlay) {
    const InputAction action = ActionOf(button.button);
    InputSystem& input = InputSystem::Current();
    // Releases go through in either mode: a button pressed in play and let go over a screen would
    // otherwise stay held.
    if (!down) {
        if (action != InputAction::Count) input.ReleasePadAction(action);
        return;
    }
    // Over a screen these buttons move the focus and never reach the game as a press. Other
    // buttons go on to their action even there.
    if (!inPlay && IsMenuButton(button.button)) {
        Navigate(focus_, button.button);
        return;
    }
    focus_.Show();  // a pad in use: the next screen shows its focus at once
    if (action != InputAction::Count) input.PressPadAction(action);
}

Vector2 WindowGamepad::Stick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
    // SDL's y points down; the game's sticks point up (forward).
    const Vector2 raw(static_cast<float>(SDL_GameControllerGetAxis(pad_, x)),
                      -static_cast<float>(SDL_GameControllerGetAxis(pad_, y)));
    return glm::clamp(raw / kAxisRange, Vector2(-1.0f), Vector2(1.0f));
}

void WindowGamepad::Trigger(SDL_GameControllerAxis axis, InputAction action, bool& held) const {
    // Acts on changes alone: readings of 0.3, 0.6, 0.8 and 0.4 give one press at 0.6 and one
    // release at 0.4. `held` refers to the caller's field, which carries the state to the next
    // poll.
    const bool pressed = static_cast<float>(SDL_GameControllerGetAxis(pad_, axis)) / kAxisRange > kTriggerPressed;
    if (pressed == held) return;
    held = pressed;
    if (pressed) {
        InputSystem::Current().PressPadAction(action);
    } else {
        InputSystem::Current().ReleasePadAction(action);
    }
}

void WindowGamepad::Update(bool inPlay) {
    if (pad_ == nullptr) return;
    InputSystem& input = InputSystem::Current();
    const GamepadOptions& options = GamepadOptions::Current();
    // Unscaled time keeps the stick repeat running when the game's time is slowed or stopped.
    const float seconds = Time::unscaledDeltaTime();
    const Vector2 left = Stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    // Polled before the mode is checked, so a trigger let go over a screen is still released.
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, InputAction::Fire, fireHeld_);
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, InputAction::Zoom, zoomHeld_);
    if (!inPlay) {
        // Otherwise the last tilt from play would go on moving the player behind the screen.
        input.SetPadMoveStick(Vector2(0.0f));
        NavigateByStick(GamepadStick::Move(left, options.deadZone()), seconds);
        return;
    }
    // Forgetting the direction in play makes a stick already tilted when a screen opens count as a
    // new turn, which moves the focus at once.
    stickDirection_ = -1;
    input.SetPadMoveStick(GamepadStick::Move(left, options.deadZone()));
    const Vector2 right = Stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    input.AddLook(GamepadStick::Look(right, options, seconds));
}

void WindowGamepad::NavigateByStick(Vector2 stick, float seconds) {
    const int direction = PointedDirection(stick);
    // A return to the centre is stored as -1, so the next tilt counts as a turn even in the same
    // direction as before.
    const bool turned = direction != stickDirection_;
    stickDirection_ = direction;
    if (direction < 0) return;
    if (turned) {
        stickRepeatIn_ = kStickFirstRepeat;
    } else {
        // Held in one direction: the focus walks on after a pause.
        stickRepeatIn_ -= seconds;
        if (stickRepeatIn_ > 0.0f) return;
        stickRepeatIn_ = kStickRepeat;
    }
    focus_.Move(static_cast<FocusDirection>(direction));
}

}  // namespace engine
