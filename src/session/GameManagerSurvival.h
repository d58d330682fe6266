#pragma once
// GameManagerSurvival: opens and closes a survival run. On creation it shows one of the scene's
// three maps, chosen at random, and hands over the weapon chosen in the store and the carried
// grenades; before the first frame it logs the start, switches to gameplay music, puts the player
// on the chosen map's spawn point and raises that weapon. The waves are MyWaveManager's. The run
// ends once, when the player dies: the fail sequence hides the HUD and the player, shows a loading
// panel (with an interstitial when the device has a network) and opens the level-fail screen.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class FPSPlayer;

class GameManagerSurvival final : public engine::Component {
public:
    static inline engine::Ref<GameManagerSurvival> Instance;

    static constexpr int kMapCount = 3;
    static constexpr float kHideSeconds = 2.0f;     // from the end to hiding the player
    static constexpr float kLoadingSeconds = 2.0f;  // loading panel up before the interstitial
    static constexpr float kAdSeconds = 1.5f;       // from the interstitial to the fail screen

    engine::Ref<engine::GameObject> Environment1;
    engine::Ref<engine::GameObject> Environment2;
    engine::Ref<engine::GameObject> Environment3;
    engine::Ref<engine::GameObject> envo1PlayerSpawner;
    engine::Ref<engine::GameObject> envo2PlayerSpawner;
    engine::Ref<engine::GameObject> envo3PlayerSpawner;
    engine::Ref<FPSPlayer> fpsPlayerScript;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> playerSpawner;
    std::vector<engine::Ref<engine::GameObject>> agents;

    // The map shown, 1 to 3; 0 before creation.
    int map() const { return map_; }

    // Ends the run; the player's death calls it, and a second call does nothing.
    void FailMenu();
    void HideEveryThing();
    void ShowEveryThing();
    engine::Routine Fail();

    void Awake() override;
    void Start() override;

private:
    void PlacePlayer();

    int map_ = 0;
    int carriedWeapon_ = 0;  // the slot handed over on creation, raised before the first frame
    bool failed_ = false;
};
