// Rigid bodies: forces and explosions, kinematic and static colliders that follow their
// Transforms, compound bodies and ragdoll-style switches.
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Ragdoll.h"

#include <vector>

using namespace engine;

namespace {

class Bodies : public test::PhysicsTest {
protected:
    // Without gravity, a ball's velocity comes from what the test does to it, which lets the tests
    // compare exact speeds.
    Rigidbody* FloatingBall(Vector3 position, float mass = 1.0f) {
        Rigidbody* ball = Ball(position);
        ball->SetUseGravity(false);
        ball->SetMass(mass);
        return ball;
    }
};

TEST_F(Bodies, ExplosionPushesAwayWithLinearFalloff) {
    struct Case {
        Vector3 position;
        float mass;
        float speed;  // after an impulse of 15 x mass, radius 7
    };
    // The expected speed is 15 x (1 - distance / 7): at 3.5 m half of 15, at 1.75 m three
    // quarters, at 6.3 m a tenth. Making the impulse proportional to the mass cancels the mass
    // out, so balls of 1, 2 and 4 follow the same formula.
    const Case cases[] = {
        {{3.5f, 0, 0}, 1.0f, 7.5f},
        {{0, 0, -1.75f}, 4.0f, 11.25f},
        {{0, 6.3f, 0}, 2.0f, 1.5f},
        {{7.5f, 0, 0}, 1.0f, 0.0f},  // beyond the radius
    };
    std::vector<Rigidbody*> balls;
    for (const Case& c : cases) balls.push_back(FloatingBall(c.position, c.mass));
    for (Rigidbody* ball : balls)
        ball->AddExplosionForce(15.0f * ball->mass(), Vector3(0), 7.0f, 0.0f, ForceMode::Impulse);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(i);
        // Read before any step, so an impulse has to change the velocity within the call.
        EXPECT_NEAR(glm::length(balls[i]->velocity()), cases[i].speed, 1e-3f);
        // The ball out of reach has no velocity, and normalising a zero vector would divide by
        // zero.
        if (cases[i].speed > 0) {
            EXPECT_NEAR(glm::dot(glm::normalize(balls[i]->velocity()), glm::normalize(cases[i].position)), 1.0f, 1e-4f);
        }
    }
    engine.RunFor(0.2);
    // At 7.5 m/s the ball covers about 1.5 m in 0.2 s; asking for 1 m leaves room for damping.
    EXPECT_GT(balls[0]->transform().position().x, 3.5f + 1.0f);
}

TEST_F(Bodies, UpwardsModifierLiftsTheBody) {
    Rigidbody* ball = FloatingBall(Vector3(3, 0, 0));
    // A radius of 0 means no falloff, so the full 10 m/s arrives at 3 m. The modifier of 3 lowers
    // the source by 3, which makes the direction to the ball (3, 3, 0) and the x and y speeds
    // equal.
    ball->AddExplosionForce(10.0f, Vector3(0), 0.0f, 3.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(ball->velocity().x, ball->velocity().y, 1e-4f);  // aimed from (0, -3, 0)
    EXPECT_NEAR(glm::length(ball->velocity()), 10.0f, 1e-3f);
}

TEST_F(Bodies, ForceModesScaleByMassAndStep) {
    // Force gives 10 x 0.02 / 2 = 0.1 and Acceleration leaves out the mass, 10 x 0.02 = 0.2.
    // Impulse leaves out the time, 10 / 2 = 5, and VelocityChange leaves out both.
    const struct {
        ForceMode mode;
        float expected;  // velocity after one 0.02 s step, mass 2, vector 10
    } cases[] = {{ForceMode::Force, 0.1f},
                 {ForceMode::Acceleration, 0.2f},
                 {ForceMode::Impulse, 5.0f},
                 {ForceMode::VelocityChange, 10.0f}};
    for (const auto& c : cases) {
        // The balls of earlier cases stay in the world, so each mode gets its own lane, 10 m apart
        // along z, where they can't collide.
        Rigidbody* ball = FloatingBall(Vector3(0, 0, static_cast<float>(c.mode) * 10.0f), 2.0f);
        ball->AddForce(Vector3(10, 0, 0), c.mode);
        engine.Step(0.02);
        EXPECT_NEAR(ball->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(Bodies, StaticCollidersFollowTheirTransforms) {
    GameObject* door = Placed("door", Vector3(0, 0, 5), 0);
    GameObject* panel = GameObject::Create("panel", &door->transform());
    panel->AddComponent<BoxCollider>();
    // Moves the parent, not the panel that owns the collider: the change has to reach colliders
    // further down the hierarchy. The rays then check that the old place is empty and the new one
    // filled.
    door->transform().SetPosition(Vector3(10, 0, 5));
    engine.Step(0.02);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 0, 0), Vector3(0, 0, 1)));
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformsAndPushDynamicOnes) {
    Rigidbody* pusher = Ball(Vector3(0, 0, 0));
    pusher->SetIsKinematic(true);
    // A teleport must not be taken for motion: 3 m within one step would be 150 m/s, enough to
    // throw the ball if it passed on.
    pusher->transform().SetPosition(Vector3(0, 0, -3));  // placed by code: a teleport
    Rigidbody* ball = FloatingBall(Vector3(0, 0, 2));
    engine.Step(0.02);
    EXPECT_NEAR(pusher->position().z, -3.0f, 1e-5f);
    EXPECT_NEAR(glm::length(ball->velocity()), 0.0f, 1e-5f);
    for (int i = 1; i <= 50; ++i) {
        // Unlike the teleport, this moves the body with a speed, 0.15 m per 0.02 s or 7.5 m/s, and
        // pushes what it meets. It ends at -3 + 7.5 = 4.5; the balls' centres stay about 1 m
        // apart, which puts the other one near 5.5.
        pusher->MovePosition(Vector3(0, 0, -3 + 0.15f * static_cast<float>(i)));
        engine.Step(0.02);
    }
    EXPECT_NEAR(pusher->transform().position().z, 4.5f, 1e-4f);
    EXPECT_GT(ball->transform().position().z, 5.4f);
    EXPECT_GT(ball->velocity().z, 0.0f);
}

TEST_F(Bodies, MovingADynamicBodyByCodeTeleportsIt) {
    Rigidbody* ball = FloatingBall(Vector3(0));
    ball->SetVelocity(Vector3(1, 0, 0));
    engine.Step(0.02);
    ball->transform().SetPosition(Vector3(0, 10, 0));
    engine.Step(0.02);
    EXPECT_NEAR(ball->transform().position().y, 10.0f, 1e-5f);
    // The teleport set x back to 0 but kept the velocity of 1 m/s, so one more step of 0.02 s
    // brings it to 0.02.
    EXPECT_NEAR(ball->transform().position().x, 0.02f, 1e-4f);
    ball->SetPosition(Vector3(5, 5, 5));
    // SetPosition on the body shows in the Transform right away, with no step in between.
    EXPECT_EQ(ball->transform().position(), Vector3(5, 5, 5));
    EXPECT_EQ(ball->position(), Vector3(5, 5, 5));
}

TEST_F(Bodies, ChildCollidersJoinTheBodyAboveThem) {
    Ground();
    GameObject* crate = Placed("crate", Vector3(0, 3, 0), 0);
    GameObject* leg = GameObject::Create("leg", &crate->transform());
    leg->transform().SetLocalPosition(Vector3(0, -1, 0));
    auto* legShape = leg->AddComponent<CapsuleCollider>();
    legShape->SetHeight(1.0f);
    legShape->SetRadius(0.25f);
    // Added after the leg's collider exists, so a new body has to gather the colliders already
    // below it.
    Rigidbody* body = crate->AddComponent<Rigidbody>();
    EXPECT_EQ(legShape->attachedRigidbody(), body);
    engine.RunFor(2.0);
    // Stands on the leg: the leg's bottom at 0, its centre 1 below the crate.
    EXPECT_NEAR(crate->transform().position().y, 1.5f, 0.03f);
    EXPECT_NEAR(leg->transform().position().y, 0.5f, 0.03f);

    // Without its body the leg stays where it is, as a static collider.
    body->SetEnabled(false);
    EXPECT_EQ(legShape->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0.5f, -5), Vector3(0, 0, 1)));
}

TEST_F(Bodies, BodiesToldToIgnoreEachOtherPassThroughEachOtherOnly) {
    Ground();
    Rigidbody* lower = Ball(Vector3(0, 0.5f, 0));
    Rigidbody* upper = Ball(Vector3(0, 1.5f, 0));
    // Lets the contact form and settle first: ignoring a pair must also end a contact that already
    // holds a resting body up.
    engine.RunFor(1.0);
    ASSERT_NEAR(upper->transform().position().y, 1.5f, 0.05f);  // the pair is made and rests

    upper->IgnoreCollisionWith(*lower);
    // Asked from the other side: the ignored pair is mutual although one body was told.
    EXPECT_TRUE(lower->IgnoresCollisionWith(*upper));
    engine.RunFor(1.0);
    EXPECT_NEAR(upper->transform().position().y, 0.5f, 0.05f);  // fell through, onto the ground
    Rigidbody* third = Ball(Vector3(0, 3.0f, 0));
    engine.RunFor(1.0);
    // Both lower balls now share one spot on the ground, and the third rests on top of them at 0.5
    // + 1.
    EXPECT_NEAR(third->transform().position().y, 1.5f, 0.05f);  // each still meets the rest

    upper->IgnoreCollisionWith(*lower, false);
    engine.RunFor(1.0);
    // Collisions return while the two overlap completely, and the solver has to push them apart to
    // nearly a full diameter of 1 m.
    EXPECT_GT(glm::length(upper->transform().position() - lower->transform().position()), 0.95f);
}

TEST_F(Bodies, ADestroyedBodyLeavesNoIgnoredPairBehind) {
    Rigidbody* kept = Ball(Vector3(0, 0, 0));
    {
        Rigidbody* gone = Ball(Vector3(3, 0, 0));
        kept->IgnoreCollisionWith(*gone);
        Object::Destroy(&gone->gameObject());
    }
    engine.Step(0.02);
    Rigidbody* next = Ball(Vector3(3, 0, 0));  // may take the freed body's address
    // If the destroyed ball's entry stayed in the ignore list, a new ball at the same address
    // would inherit it and fall through this one.
    EXPECT_FALSE(kept->IgnoresCollisionWith(*next));
}

TEST_F(Bodies, RagdollPartsFallLimpThroughOneAnother) {
    Ground();
    std::vector<Rigidbody*> parts;
    for (float height : {0.5f, 1.5f, 2.5f}) {
        parts.push_back(Box(Vector3(0, height, 0))->gameObject().AddComponent<Rigidbody>());
        // Kinematic parts hold their stack until GoLimp releases them, like a character that is
        // still animated.
        parts.back()->SetIsKinematic(true);
    }
    engine.RunFor(0.5);
    GoLimp(parts);
    engine.RunFor(6.0);
    for (Rigidbody* part : parts) {
        // GoLimp also makes the parts freeze once they rest; the test itself never asks for it.
        // All three end at the same height because they pass through one another.
        EXPECT_TRUE(part->isFrozen());
        EXPECT_NEAR(part->transform().position().y, 0.5f, 0.05f);  // each on the ground
    }
}

TEST_F(Bodies, RagdollPartsWakeWhenNoLongerKinematic) {
    Rigidbody* part = Ball(Vector3(0, 5, 0));
    part->SetIsKinematic(true);
    engine.RunFor(0.5);
    EXPECT_EQ(part->transform().position().y, 5.0f);
    // The impulse must be dropped, not saved up: applied on release, it would send the ball
    // upwards instead of letting it fall below 4.
    part->AddForce(Vector3(0, 100, 0), ForceMode::Impulse);  // kinematic bodies take no force
    part->SetIsKinematic(false);
    engine.RunFor(0.5);
    EXPECT_LT(part->transform().position().y, 4.0f);
}

}  // namespace

namespace {

// Starts each test with one crate that has settled on the ground and been frozen. The pose is
// stored after freezing, so tests can compare it exactly, without a tolerance for settling.
class FrozenBodies : public test::PhysicsTest {
protected:
    FrozenBodies() {
        Ground();
        crate = Box(Vector3(0, 0.5f, 0))->gameObject().AddComponent<Rigidbody>();
        engine.RunFor(3.0);  // asleep on the ground
        crate->Freeze();
        pose = crate->transform().position();
    }
    Rigidbody* crate = nullptr;
    Vector3 pose{0.0f};
};

TEST_F(FrozenBodies, LeaveTheStepButKeepTheirPoseAndAnswerQueries) {
    // Counted before any further step: freezing takes the body out of the simulation immediately.
    const int simulated = engine.System<PhysicsWorld>().simulatedBodyCount();
    engine.RunFor(1.0);
    EXPECT_EQ(simulated, 0);
    EXPECT_TRUE(crate->isFrozen());
    EXPECT_EQ(crate->transform().position(), pose);
    const auto hit = Physics::Raycast(Vector3(0, 0.5f, -5), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody, crate);
    // The small sphere reaches the crate but not the ground half a metre below, so one hit means
    // that the frozen crate is found once and not twice.
    EXPECT_EQ(Physics::OverlapSphere(pose, 0.1f).size(), 1u);
}

TEST_F(FrozenBodies, StopWhatFallsOnThemAndWakeWhenMet) {
    Rigidbody* ball = Ball(Vector3(0, 3, 0));
    engine.RunFor(2.0);
    EXPECT_NEAR(ball->transform().position().y, 1.5f, 0.05f);  // rests on the crate
    EXPECT_FALSE(crate->isFrozen());                           // woken as it was met
    EXPECT_NEAR(crate->transform().position().y, pose.y, 0.05f);
}

TEST_F(FrozenBodies, StayFrozenUnderABodyThatFreezesAtRestItself) {
    Rigidbody* debris = Ball(Vector3(0, 3, 0));
    // This is what differs from the falling ball above: a body that will freeze at rest itself may
    // land on a frozen one without waking it, so a pile of debris doesn't keep itself awake.
    debris->SetFreezesAtRest(true);
    engine.RunFor(2.0);
    EXPECT_NEAR(debris->transform().position().y, 1.5f, 0.05f);  // landed on the crate
    EXPECT_TRUE(crate->isFrozen());
    EXPECT_TRUE(debris->isFrozen());
}

TEST_F(FrozenBodies, ThawOnAPushAndFreezeAgainAtRestWhenAskedTo) {
    // Set before the push, so the crate freezes again once it stops sliding. Without it, a woken
    // body may sleep but isn't asked to freeze.
    crate->SetFreezesAtRest(true);
    crate->AddForce(Vector3(5, 0, 0), ForceMode::VelocityChange);
    // The push thaws the crate within the call; otherwise the new velocity would have no simulated
    // body to act on.
    EXPECT_FALSE(crate->isFrozen());
    engine.RunFor(1.0);
    EXPECT_GT(crate->transform().position().x, 1.0f);  // slid along the ground
    engine.RunFor(5.0);
    EXPECT_TRUE(crate->isFrozen());
    EXPECT_EQ(engine.System<PhysicsWorld>().simulatedBodyCount(), 0);
}

TEST_F(FrozenBodies, ABodySpinningInPlaceIsNotAtRestUntilTheLongestWait) {
    Rigidbody* top = Ball(Vector3(5, 0.5f, 0));
    top->SetFreezesAtRest(true);
    top->SetAngularVelocity(Vector3(0, 4, 0));  // its centre stays, its rim moves at 2 m/s
    engine.RunFor(2.0);
    // Checking the centre's movement alone would freeze the ball here. The spin delays freezing,
    // but not for ever: the limit falls between 2 s and 3 s.
    EXPECT_FALSE(top->isFrozen());
    engine.RunFor(1.0);
    EXPECT_TRUE(top->isFrozen());
}

TEST_F(FrozenBodies, AKinematicBodyMovedThroughOnePassesAsThroughScenery) {
    Rigidbody* paddle = Box(Vector3(-3, 0.5f, 0))->gameObject().AddComponent<Rigidbody>();
    paddle->SetIsKinematic(true);
    for (int step = 0; step < 100; ++step) {
        // 100 steps of 0.05 m take the paddle from -3 to 2, straight through the crate at 0.
        // Unlike a dynamic ball, a kinematic body in motion neither wakes nor shifts a frozen one.
        paddle->MovePosition(paddle->position() + Vector3(0.05f, 0, 0));
        engine.Step(0.02);
    }
    EXPECT_GT(paddle->position().x, pose.x + 1.0f);  // went through
    EXPECT_TRUE(crate->isFrozen());
    EXPECT_EQ(crate->transform().position(), pose);
}

}  // namespace
