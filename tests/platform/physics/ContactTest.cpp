// Contacts: begin-touch reports to both sides, once per touch, the layer matrix, triggers and
// callbacks that destroy what they touch.
#include "PhysicsFixture.h"

using namespace engine;

namespace {

// Counts the contact callbacks its object receives.
class ContactProbe : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override {
        ++collisions;
        last = collision;
        other = collision.collider();
    }
    void OnTriggerEnter(Collider& collider) override {
        ++triggers;
        other = &collider;
    }
    int collisions = 0;
    int triggers = 0;
    Collision last;
    Collider* other = nullptr;
};

class Contacts : public test::PhysicsTest {};

TEST_F(Contacts, AFallingBallLandsAndBothSidesHearOfItOnce) {
    BoxCollider* ground = Ground();
    auto* groundProbe = ground->gameObject().AddComponent<ContactProbe>();
    Rigidbody* ball = Ball(Vector3(0, 3, 0));
    auto* ballProbe = ball->gameObject().AddComponent<ContactProbe>();
    auto* silent = ball->gameObject().AddComponent<ContactProbe>();
    silent->SetEnabled(false);

    engine.RunFor(3.0);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(ball->velocity()), 0.0f, 0.05f);
    EXPECT_EQ(ballProbe->collisions, 1);
    EXPECT_EQ(groundProbe->collisions, 1);
    EXPECT_EQ(silent->collisions, 0);
    EXPECT_EQ(ballProbe->other, ground);
    EXPECT_EQ(groundProbe->other, ball->GetComponent<Collider>());
    // The ball hit at about sqrt(2 g 2.5) = 7 m/s; seen from the ball the ground rose toward it.
    EXPECT_GT(ballProbe->last.relativeVelocity().y, 6.0f);
    EXPECT_LT(groundProbe->last.relativeVelocity().y, -6.0f);
    ASSERT_GT(ballProbe->last.contactCount(), 0);
    EXPECT_NEAR(ballProbe->last.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundProbe->last.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(ballProbe->last.rigidbody(), nullptr);
    EXPECT_EQ(groundProbe->last.rigidbody(), ball);

    // Lifted off by code, it falls and lands again: a second touch.
    ball->transform().SetPosition(Vector3(0, 2, 0));
    engine.RunFor(2.0);
    EXPECT_EQ(ballProbe->collisions, 2);
    EXPECT_EQ(groundProbe->collisions, 2);
}

TEST_F(Contacts, IgnoredLayersPassThroughEachOtherSilently) {
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    auto* groundProbe = Ground(9)->gameObject().AddComponent<ContactProbe>();
    Rigidbody* ball = Ball(Vector3(0, 1, 0), 8);
    engine.RunFor(1.0);
    EXPECT_LT(ball->transform().position().y, -1.0f);
    EXPECT_EQ(groundProbe->collisions, 0);

    // Moved to a layer that collides, it lands from the next step on.
    ball->transform().SetPosition(Vector3(0, 1, 0));
    ball->SetVelocity(Vector3(0));
    ball->gameObject().SetLayer(10);
    engine.RunFor(1.0);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(groundProbe->collisions, 1);
}

TEST_F(Contacts, AMatrixChangeSeparatesPairsAlreadyResting) {
    Ground(9);
    Rigidbody* ball = Ball(Vector3(0, 0.5f, 0), 8);
    engine.RunFor(3.0);  // long enough to fall asleep
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    Physics::IgnoreLayerCollision(8, 9);
    ball->WakeUp();
    engine.RunFor(1.0);
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST_F(Contacts, TriggersReportToBothSidesAndPushNothing) {
    BoxCollider* zone = Box(Vector3(0, 0, 0), Vector3(4));
    zone->SetIsTrigger(true);
    auto* zoneProbe = zone->gameObject().AddComponent<ContactProbe>();
    Rigidbody* ball = Ball(Vector3(0, 4, 0));
    auto* ballProbe = ball->gameObject().AddComponent<ContactProbe>();

    engine.RunFor(1.2);  // falls through the zone
    EXPECT_LT(ball->transform().position().y, -2.5f);
    EXPECT_EQ(zoneProbe->triggers, 1);
    EXPECT_EQ(ballProbe->triggers, 1);
    EXPECT_EQ(zoneProbe->collisions + ballProbe->collisions, 0);
    EXPECT_EQ(zoneProbe->other, ball->GetComponent<Collider>());
}

TEST_F(Contacts, AKinematicBodyMovedIntoAStaticTriggerReportsOnce) {
    BoxCollider* zone = Box(Vector3(0, 0, 5), Vector3(2));
    zone->SetIsTrigger(true);
    auto* zoneProbe = zone->gameObject().AddComponent<ContactProbe>();
    Rigidbody* mover = Ball(Vector3(0));
    mover->SetIsKinematic(true);
    for (int i = 1; i <= 50; ++i) {
        mover->MovePosition(Vector3(0, 0, 0.2f * static_cast<float>(i)));
        engine.Step(0.02);
    }
    EXPECT_NEAR(mover->transform().position().z, 10.0f, 1e-4f);
    EXPECT_EQ(zoneProbe->triggers, 1);
}

// Destroys every object it touches, and its own.
class Shatter : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override {
        Object::Destroy(collision.gameObject());
        Object::Destroy(&gameObject());
    }
};

TEST_F(Contacts, CallbacksMayDestroyEitherSide) {
    Ground()->gameObject().AddComponent<Shatter>();
    Rigidbody* first = Ball(Vector3(-2, 1, 0));
    Rigidbody* second = Ball(Vector3(2, 1, 0));
    Ref<ContactProbe> probes[] = {first->gameObject().AddComponent<ContactProbe>(),
                                  second->gameObject().AddComponent<ContactProbe>()};
    engine.RunFor(1.0);
    // Both land in the same step. Whichever pair is reported first destroys the ground and its
    // ball; the other ball's report still reaches it, though its other side is gone.
    const int survivors = (probes[0] ? 1 : 0) + (probes[1] ? 1 : 0);
    ASSERT_EQ(survivors, 1);
    EXPECT_EQ((probes[0] ? probes[0] : probes[1])->collisions, 1);
    EXPECT_FALSE(GameObject::Find("ground"));
}

}  // namespace
