/*
 * Turns each characterDied event of the tactical kit into a kill in the shared counters, with its
 * on-screen effects.
 */
#include "combat/TacticalEnemyDeath.h"

#include "combat/kill_detection.h"
#include "platform/core/Resources.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/kits/TacticalNpcKit.h"
#include "profile/Constants.h"
#include "profile/ResourcePaths.h"

// Run is static, so passing this as owner is what ties the listener to the component's life.
void TacticalEnemyDeath::Awake() { engine::TacticalNpcKit::Get().characterDied.AddListener(Run, this); }

void TacticalEnemyDeath::Run(engine::TacticalHealth& health) {
    if (auto* marker = health.GetComponent<engine::MinimapMarker>()) marker->RemoveMarker();
    --Constants.enemiesLeft;
    ++Constants.enemiesKilled;
    engine::Resources::Instantiate(Paths::ScoreCounterTop);
    // A scene without an announcer still counts the kill.
    if (kill_detection::instance) kill_detection::instance->detect_kill_please();
}
