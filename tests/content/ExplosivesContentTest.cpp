// The barrels of the mission levels and the flat blast scene, as the game builds them.
#include "combat/ExplosiveOnContact.h"
#include "content/Blast2DScene.h"
#include "content/ContentFixture.h"
#include "content/ExplosiveBarrels.h"
#include "content/LevelLayout.h"
#include "content/MissionScene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/MeshRenderer.h"
#include "profile/ModeTable.h"

namespace {

// Covers explosives at two depths. One test builds each palette's level layouts directly, without
// loading a mission, and measures the barrel against the plan; the other loads a whole scene and
// drives it with a mouse press. Both need the content that the base fixture's constructor
// registers before a test body runs.
class ExplosivesContent : public test::ContentFixture {};

// A player standing on its spawn point is out of every barrel's reach, so an idle start is safe.
TEST_F(ExplosivesContent, EveryThirdLevelHoldsABarrelOutOfReachOfThePlayersSpawnPoint) {
    for (const ScenePalette& palette : MissionScene::Palettes()) {
        for (int level = 1; level <= ModeTable::Find(palette.mode)->levelCount; ++level) {
            // Plan and Make take the same seed and level; otherwise the spawn point could belong
            // to another layout than the barrel.
            const LevelPlan plan = LevelLayout::Plan(palette.layoutSeed, level);
            engine::GameObject* root = engine::Object::Instantiate(
                LevelLayout::Make(palette.layoutSeed, level, {palette.cover, palette.coin}));
            auto* barrel = root->GetComponentInChildren<ExplosiveOnContact>();
            // Fails in both directions: a barrel missing where InLevel expects one, or present
            // where it does not.
            ASSERT_EQ(barrel != nullptr, ExplosiveBarrels::InLevel(level)) << palette.scene << " level " << level;
            if (barrel) {
                EXPECT_GT(glm::distance(barrel->transform().position(), plan.playerSpawn), barrel->radius)
                    << palette.scene << " level " << level;
                EXPECT_TRUE(barrel->explosionEffect);
                EXPECT_NE(barrel->GetComponent<engine::MeshRenderer>(), nullptr);
            }
            engine::Object::Destroy(root);
        }
        engine.Step(engine.frameSeconds());
    }
}

TEST_F(ExplosivesContent, AClickInTheFlatSceneThrowsTheHeapApart) {
    engine::SceneManager::LoadScene(Blast2DScene::kName);
    // Bodies still falling could exceed the speed limit below without any blast.
    engine.RunFor(1.0);  // the heap settles
    const auto bodies = engine::GameObject::FindObjectsOfType<engine::Rigidbody2D>();
    ASSERT_FALSE(bodies.empty());
    engine::InputSystem::Current().PressMouseButton(0);
    engine.Step(engine.frameSeconds());
    int flying = 0;
    for (const engine::Rigidbody2D* body : bodies) flying += glm::length(body->velocity()) > 1.0f ? 1 : 0;
    // Integer division rounds down: with 9 bodies the bound is 4, so at least 5 must be flying.
    EXPECT_GT(flying, static_cast<int>(bodies.size()) / 2);
}

}  // namespace
