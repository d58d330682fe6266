#include "session/ScenePlayer.h"

#include "player/FPSPlayer.h"
#include "session/GameManager.h"
#include "session/GameManagerSurvival.h"

// A survival session's player comes first: a survival scene holds no level session.
FPSPlayer* ScenePlayer::Current() {
    if (const GameManagerSurvival* survival = GameManagerSurvival::Instance.Get())
        return survival->fpsPlayerScript.Get();
    const GameManager* level = GameManager::Instance.Get();
    return level ? level->fpsPlayerComponent.Get() : nullptr;
}
