#pragma once
// LevelPauseListener: the pause screen over a frozen level. It shows banners while it is up,
// switches auto-shoot and aim assist, sets the look sensitivity, opens the settings and the
// store over itself, and leaves by resuming, restarting the level or going to the main menu.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class LevelPauseListener final : public engine::Component {
public:
    engine::Ref<engine::Slider> sensitivitySlider;
    engine::Ref<engine::Text> sensitivityValue;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> AutoShootOn;
    engine::Ref<engine::GameObject> AutoShootOff;
    engine::Ref<engine::GameObject> AimAssistOn;
    engine::Ref<engine::GameObject> AimAssistOff;

    // A sensitivity as the screen shows it: one decimal, halves rounded away from zero.
    static std::string OneDecimal(float value);

    // Bound to the screen's controls.
    void Resume();
    void Restart();
    void Menu();
    void AutoShootOnFunc();
    void AutoShootOffFunc();
    void AimAssistOnFunc();
    void AimAssistOffFunc();
    void UpdateSensitivity(float val);
    void ShowSettings();
    void Store();

    void Awake() override;
    void Start() override;

private:
    void SetAutoShoot(bool on);
    void SetAimAssist(bool on);
};
