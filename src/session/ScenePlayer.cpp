#include "session/ScenePlayer.h"

#include "player/FPSPlayer.h"
#include "session/GameManager.h"

// The one place that decides which session's player this is: a survival session's player
// (GameManagerSurvival's fpsPlayerScript) is chosen here, before the level session's, once a
// survival session exists.
FPSPlayer* ScenePlayer::Current() {
    const GameManager* level = GameManager::Instance.Get();
    return level ? level->fpsPlayerComponent.Get() : nullptr;
}
