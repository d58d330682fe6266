/*
 * Puts the three rule components on one object and only then looks for the HUD layout, so the
 * rules do not depend on the HUD.
 */
#include "content/CombatFeedback.h"

#include "combat/HeadshotRule.h"
#include "combat/TacticalEnemyDeath.h"
#include "combat/kill_detection.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

void CombatFeedback::Build(engine::GameObject& hudCanvas) {
    engine::GameObject* rules = engine::GameObject::Create("CombatRules");
    rules->AddComponent<HeadshotRule>();
    rules->AddComponent<TacticalEnemyDeath>();
    auto* announcer = rules->AddComponent<kill_detection>();
    engine::Transform* layout = hudCanvas.transform().Find("HUD/HUD_Main");
    // The announcer then has no text and goes on counting in silence.
    if (!layout) return;
    const UiPlace place{engine::Vector2(0.5f, 0.75f), engine::Vector2(0.0f), engine::Vector2(360.0f, 60.0f)};
    announcer->my_text = UiKit::Label("KillStreak", *layout, place, " ", 36, engine::Color::yellow);
}
