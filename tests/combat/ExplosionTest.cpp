// The flat blast: its pushes, and the click that sets it off.
#include <gtest/gtest.h>

#include "combat/Explosion.h"
#include "combat/ExplosionTrigger.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/kits/ScreenShaker.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/Frames.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Scene for the blast tests: an engine stepping in 20 ms frames, balls that only a push can move,
// and an explosion of known force.
class ExplosionTest : public ::testing::Test {
protected:
    // Gravity is switched off so that a velocity read later comes from the blast alone and can be
    // compared with exact numbers.
    static engine::Rigidbody2D* Ball(Vector2 position) {
        GameObject* object = GameObject::Create("Ball");
        object->transform().SetPosition(engine::Vector3(position, 0.0f));
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        return body;
    }
    // A force of 4 keeps the expected impulses easy to work out: 4 over the distance, and 4 at
    // most.
    static Explosion* Blast() {
        auto* explosion = GameObject::Create("Explosion")->AddComponent<Explosion>();
        explosion->force = 4.0f;
        explosion->particles = engine::Template("Sparks", [] { return GameObject::Create("Sparks"); });
        return explosion;
    }

    engine::Engine engine{test::FramesAt50Hz()};
};

// Velocities are read straight after Explode, with no step between, so the push must reach the
// body at once. At distance 4 the impulse is 4 / 4 = 1; at 0.5 it would be 8 but is held at 4; at
// 5.5 there is none.
TEST_F(ExplosionTest, BodiesInReachArePushedStraightAwayByForceOverDistanceAtMostForce) {
    Explosion* explosion = Blast();
    engine::Rigidbody2D* far = Ball(Vector2(4.0f, 0.0f));
    engine::Rigidbody2D* near = Ball(Vector2(0.0f, -0.5f));
    engine::Rigidbody2D* heavy = Ball(Vector2(-2.0f, 2.0f));
    heavy->SetMass(2.0f);
    engine::Rigidbody2D* outside = Ball(Vector2(5.5f, 0.0f));
    engine.Step(0.02);
    explosion->Explode();
    EXPECT_NEAR(far->velocity().x, 4.0f / 4.0f, 1e-3f);
    EXPECT_NEAR(far->velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(near->velocity().y, -4.0f, 1e-3f) << "closer than 1: the full force";
    // Distance is sqrt(2² + 2²) = 2.83, so the impulse is 1.41 and mass 2 makes it a speed of
    // 0.71. Split along the diagonal, that is 0.5 left and 0.5 up.
    const float heavySize = 4.0f / std::sqrt(8.0f) / 2.0f;  // impulse over mass
    EXPECT_NEAR(heavy->velocity().x, -heavySize / std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(heavy->velocity().y, heavySize / std::sqrt(2.0f), 1e-3f);
    EXPECT_FLOAT_EQ(glm::length(outside->velocity()), 0.0f);
    ASSERT_NE(GameObject::Find("Sparks"), nullptr);
    EXPECT_EQ(GameObject::Find("Sparks")->transform().parent(), &explosion->transform());
}

TEST_F(ExplosionTest, TheLeftButtonGoingDownExplodesOnceAndShakesTheView) {
    Blast();
    GameObject::Create("Trigger")->AddComponent<ExplosionTrigger>();
    auto* shaker = GameObject::Create("Camera")->AddComponent<engine::ScreenShaker>();
    engine::Rigidbody2D* ball = Ball(Vector2(2.0f, 0.0f));
    engine.Step(0.02);
    // Without a click the trigger leaves the ball at rest.
    EXPECT_FLOAT_EQ(ball->velocity().x, 0.0f);

    engine::InputSystem::Current().PressMouseButton(ExplosionTrigger::kLeftButton);
    engine.Step(0.02);
    const float pushed = ball->velocity().x;
    // The ball is still 2 units away when the blast comes, hence 4 / 2 = 2.
    EXPECT_NEAR(pushed, 2.0f, 1e-3f);
    EXPECT_EQ(shaker->activeShakes(), 1);
    engine.Step(0.02);  // still held: no second blast
    EXPECT_NEAR(ball->velocity().x, pushed, 1e-3f);

    engine::InputSystem::Current().ReleaseMouseButton(ExplosionTrigger::kLeftButton);
    engine.Step(0.02);
    // The button was up for a whole frame, so this press counts as going down again.
    engine::InputSystem::Current().PressMouseButton(ExplosionTrigger::kLeftButton);
    engine.Step(0.02);
    // The ball has drifted outwards since the first blast, so the second push is a little under 2;
    // only the growth is checked.
    EXPECT_GT(ball->velocity().x, pushed);
}

}  // namespace
