#pragma once
// AutoplayPauseVisit: once per level, some seconds in and while the HUD is up, the bot opens the
// pause screen with the HUD's pause button, turns auto-shoot off and on again, moves the
// sensitivity slider and resumes, one press a frame, through the buttons a player sees.

#include <string_view>

#include "platform/core/GameObject.h"

class HudMenuListener;

class AutoplayPauseVisit {
public:
    static constexpr float kAfterSeconds = 6.0f;  // of the level's game time
    static constexpr float kSensitivity = 2.5f;

    // Takes this frame's step of the visit: true while the visit has the frame.
    bool Step();

private:
    enum class Stage { Waiting, Opening, SwitchOff, SwitchOn, Slide, Resume, Done };

    bool Press(std::string_view button);

    engine::Ref<HudMenuListener> level_;  // the HUD of the level the visit belongs to
    engine::Ref<engine::GameObject> screen_;
    Stage stage_ = Stage::Waiting;
};
