#pragma once
// HudMenuListener: the in-level HUD. It shows the kill readout with the mode and level numbers,
// the medkits and grenades left and the auto-shoot switch; spends a medkit on its button and a
// grenade after every throw; opens the pause screen; and shows short toasts. It owns the normal
// and the mounted-gun layouts, which other screens switch through Instance.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class FPSPlayer;

class HudMenuListener final : public engine::Component {
public:
    static inline engine::Ref<HudMenuListener> Instance;
    static constexpr float kPausedTimeScale = 0.0001f;

    engine::Ref<engine::Text> enemiesRemainingText;
    engine::Ref<engine::Text> totalEnemiesText;
    engine::Ref<engine::Text> sceneNumText;
    engine::Ref<engine::Text> levelNumText;
    engine::Ref<engine::GameObject> AutoOn;
    engine::Ref<engine::GameObject> AutoOff;
    engine::Ref<engine::GameObject> HUD_Main;
    engine::Ref<engine::GameObject> HUD_MountedGun;
    std::vector<engine::Ref<engine::GameObject>> HUD_Interactables;
    engine::Ref<FPSPlayer> playerComponent;
    engine::Ref<engine::GameObject> rotatingGunEmersiveUI;
    engine::Ref<engine::GameObject> btnUse;
    engine::Ref<engine::Text> medkitsRemainingText;
    engine::Ref<engine::Text> grenadesRemainingText;
    engine::Ref<engine::GameObject> dialogueBox;

    void UpdateTotalEnemies();
    engine::Routine ShowDialogue(std::string msg);
    void HideAllUI();
    void ShowUIMain();
    void ShowUIMounted();
    void ConsumeAndUpdateGrenades();

    // Bound to HUD controls.
    void ConsumeAndUpdateMedKits();
    void AutoOnFunc();
    void AutoOffFunc();
    void PauseScene();
    void RestartScene();
    void ChangeScene(int scnName);
    void SetQuality(int qualityIndex);
    void LongPressDialogue();

    void Start() override;

private:
    void ShowAutoShoot(bool on);
};
