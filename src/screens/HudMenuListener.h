#pragma once
// HudMenuListener: the in-level HUD. It shows the kill readout with the mode and level numbers,
// the medkits and grenades left and the auto-shoot switch; spends a medkit on its button and a
// grenade after every throw; opens the pause screen; and shows short toasts. It owns the normal
// and the mounted-gun layouts, which other screens switch through Instance. The pause key opens
// the pause screen wherever the level is in play, also while the pause button is hidden (a
// cutscene has the view, or the player mans the mounted gun); the screen's Resume brings back
// the layout that was up.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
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
    engine::Ref<engine::Button> pauseButton;  // takes the pause key itself while it is shown

    void UpdateTotalEnemies();
    engine::Routine ShowDialogue(std::string msg);
    void HideAllUI();
    void ShowUIMain();
    void ShowUIMounted();
    // The layout that was up when the pause screen opened; the normal one if it never did.
    void ShowUIBeforePause();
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
    void Update() override;

private:
    void ShowAutoShoot(bool on);
    bool PauseButtonShown() const;
    bool InPlay() const;
    void DrawLevelFade(bool drawn) const;

    bool mainBeforePause_ = true;
    bool mountedBeforePause_ = false;
};
