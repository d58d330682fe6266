#pragma once
// PauseScreen: "Menus/LevelPauseMenu", the screen the HUD's pause button opens over a level:
// the auto-shoot and aim-assist switches, the sensitivity slider with its value, settings and
// store buttons, and resume, restart and menu. A canvas whose root carries LevelPauseListener,
// drawn below the settings and store screens it opens.

namespace engine {
class GameObject;
}  // namespace engine

class PauseScreen {
public:
    static constexpr float kMinSensitivity = 0.0f;
    static constexpr float kMaxSensitivity = 10.0f;

    static engine::GameObject* Build();
};
