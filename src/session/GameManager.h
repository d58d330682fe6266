#pragma once
// GameManager: opens and closes a mission level. When the scene loads it builds the chosen
// level's content, places the player at the level's spawn point, resets the scoreboard,
// switches to gameplay music, hands the player the weapon chosen in the store and the carried
// grenades, logs the level start and, five seconds in, the frame-rate band. It ends the
// session once, by the level-clear or the level-fail sequence (when the player dies),
// whichever comes first.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ListenerList.h"
#include "platform/core/Template.h"

class FPSPlayer;

class GameManager final : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;

    engine::Ref<engine::GameObject> Envo;
    engine::Ref<FPSPlayer> fpsPlayerComponent;
    engine::Ref<engine::GameObject> fpsRoot;
    float deltaTime = 0.0f;  // smoothed real frame time
    // One content template per level: entry k - 1 holds level k.
    std::vector<engine::Template> Levels;
    engine::Ref<engine::GameObject> playerSpawner;
    // The player has left the mounted gun: the normal HUD is back and the hand weapon coming up.
    engine::ListenerList<> unmounted;

    // The end sequences. LevelClear runs on the spawner, LevelFail on the player; the first
    // one started ends the session and a later one does nothing.
    engine::Routine LevelClear();
    engine::Routine LevelFail();
    // Raises weapon slot `weaponNum` on the session's runner.
    void ShowGunAfterDisablingAnimCamera(int weaponNum);
    void ClearChallange();
    void FadeIn();
    void FadeOutAndIn();
    void UnMount();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine LogFPS();
    engine::Routine UnmountDelay();
    void ListenForThePlayersDeath();
    void HideLevelUi() const;
    // Marks the session ended; false when it already was.
    bool EndSession();

    bool sessionEnded_ = false;
};
