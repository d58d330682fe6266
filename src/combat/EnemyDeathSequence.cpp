#include "combat/EnemyDeathSequence.h"

#include "combat/MyWaveManager.h"
#include "combat/SpawnManagerLevels.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"
#include "profile/ChallengeLadder.h"
#include "profile/Constants.h"
#include "screens/HudMenuListener.h"

void EnemyDeathSequence::Awake() { engine::WorldEvents::Get().soldierDied.AddListener(Run, this); }

void EnemyDeathSequence::Run(engine::NpcHealth& health) {
    ChallengeLadder::killEnemy.Count();
    --Constants.enemiesLeft;
    ++Constants.enemiesKilled;

    if (auto* brain = health.GetComponent<engine::NpcBrain>(); brain != nullptr && brain->aimAssistObject) {
        brain->aimAssistObject->SetActive(false);
    }
    if (auto* marker = health.GetComponentInChildren<engine::MinimapMarker>(true)) marker->RemoveMarker();
    if (HudMenuListener::Instance) HudMenuListener::Instance->UpdateTotalEnemies();

    // In a survival run the wave manager hears of every death; elsewhere the next wave comes
    // from the scene's spawner, and a scene without one places no more enemies.
    if (MyWaveManager::Instance) {
        MyWaveManager::Instance->CheckEnemiesStatus(health.gameObject());
    } else if (SpawnManagerLevels::Instance) {
        SpawnManagerLevels::Instance->StartCoroutine(SpawnManagerLevels::Instance->UpdateWavesStatus(0.0f),
                                                     "UpdateWavesStatus");
    }
}
