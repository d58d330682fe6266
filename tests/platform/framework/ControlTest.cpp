// Walking and looking as a player does: the mapper's movement stick and look movement.
#include "PlayerFixture.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/framework/MovementController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Camera.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

class Controls : public test::PlayerTest {
protected:
    // Plays 0.6 s before each test body, so that starting positions and eye heights are read from
    // a player already in play.
    Controls() { engine.RunFor(0.6); }
    Vector3 Position() const { return player->transform().position(); }
    MovementController& movement() { return *player->GetComponent<MovementController>(); }
};

TEST_F(Controls, WalksForwardOnTheFloorFromTheMovementStick) {
    const Vector3 start = Position();
    input().SetMoveStick(Vector2(0, 1));
    engine.RunFor(1.0);
    const Vector3 walked = Position() - start;
    // The walk lasts one second, so the distance covered equals the speed; the tolerance leaves
    // room for getting under way.
    EXPECT_NEAR(walked.z, movement().walkSpeed, 0.3f);
    EXPECT_NEAR(walked.x, 0.0f, 0.01f);
    EXPECT_NEAR(Position().y, start.y, 0.05f);  // stands on the floor
    EXPECT_FLOAT_EQ(movement().inputY, 1.0f);

    input().SetMoveStick(Vector2(0, 0));
    // The first half second is for coming to rest, and the second must then show no movement.
    engine.RunFor(0.5);
    const Vector3 stopped = Position();
    engine.RunFor(0.5);
    EXPECT_NEAR(glm::length(Position() - stopped), 0.0f, 0.01f);
}

TEST_F(Controls, SprintRunsFasterUntilCancelledAndNotesWhenItStopped) {
    input().SetMoveStick(Vector2(0, 1));
    input().PressAction(InputAction::Sprint);
    // Sprint is already on before the start is noted, so the measured second is run at sprint
    // speed throughout.
    engine.Step(0.02);
    EXPECT_TRUE(movement().sprintActive);
    const Vector3 start = Position();
    engine.RunFor(1.0);
    EXPECT_NEAR(Position().z - start.z, movement().sprintSpeed, 0.3f);

    // Set while the sprint action is still held: the cancel has to win over the held button in
    // later frames too.
    movement().cancelSprint = true;
    engine.Step(0.02);
    EXPECT_FALSE(movement().sprintActive);
    EXPECT_NEAR(movement().sprintStopTime, Time::time(), 1e-4f);
    engine.RunFor(0.2);
    EXPECT_FALSE(movement().sprintActive);  // until the sprint action is let go
    input().ReleaseAction(InputAction::Sprint);
    // A frame passes with the action up, so that the next press counts as a new one and not as the
    // same hold.
    engine.Step(0.02);
    input().PressAction(InputAction::Sprint);
    engine.Step(0.02);
    EXPECT_TRUE(movement().sprintActive);
}

// A jump leaves the ground, comes back down under gravity, and cannot be taken again in the air.
TEST_F(Controls, AJumpRisesAboutAMetreFromTheGroundOnlyAndLands) {
    const float standing = Position().y;
    float highest = standing;
    input().TapAction(InputAction::Jump);
    // Sixty steps of 0.02 s cover 1.2 s, enough to rise and land. The second tap comes 0.32 s in;
    // a lift from there would push the highest point beyond the 1.15 m allowed.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step(0.02);
        highest = std::max(highest, Position().y);
        if (frame == 15) input().TapAction(InputAction::Jump);  // in the air: no second lift
    }
    EXPECT_NEAR(highest - standing, 1.0f, 0.15f);
    EXPECT_NEAR(Position().y, standing, 0.05f) << "landed";
    EXPECT_TRUE(movement().Grounded());
}

// Crouching lowers the view and the capsule's top, keeps the feet on the floor and slows the walk;
// under a low beam the player stays down until out from under it.
TEST_F(Controls, CrouchLowersTheViewAndTheBodySlowsTheWalkAndStandsOnlyWithHeadroom) {
    const Transform& camera = *Camera::main()->transform().parent();
    const float eye = camera.position().y;
    // The player's position is the middle of the 1.8 m standing capsule, so the feet are 0.9 m
    // below it.
    const float feet = Position().y - 0.9f;
    input().PressAction(InputAction::Crouch);
    engine.RunFor(0.5);
    ASSERT_TRUE(movement().crouched);
    EXPECT_NEAR(camera.position().y, eye - movement().crouchViewDrop, 1e-3f);
    const auto* capsule = player->GetComponent<CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->height(), movement().crouchHeight);
    // The capsule's bottom is its centre less half its height. Shortening it about a fixed centre
    // would raise the feet, so the centre must drop by half of the height lost.
    EXPECT_NEAR(Position().y + capsule->center().y - capsule->height() / 2.0f, feet, 0.05f);

    Box(Vector3(0, 1.5f, 3.0f), Vector3(4, 0.2f, 2), "Beam");  // 1.4 m over the floor, ahead
    input().SetMoveStick(Vector2(0, 1));
    engine.RunFor(1.5);
    // The beam spans z from 2 to 4, so the walk must end in that stretch for the headroom check
    // below to mean anything.
    EXPECT_NEAR(Position().z, 1.5f * movement().crouchSpeed, 0.3f) << "under the beam by now, at a crouch's pace";
    input().SetMoveStick(Vector2(0, 0));
    input().ReleaseAction(InputAction::Crouch);
    engine.RunFor(0.5);
    EXPECT_TRUE(movement().crouched) << "no room to stand";
    input().SetMoveStick(Vector2(0, 1));
    // Crouch was let go under the beam and is not touched again: the player stands up unprompted
    // once there is room.
    engine.RunFor(1.5);
    EXPECT_FALSE(movement().crouched) << "out from under it";
    EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
    input().SetMoveStick(Vector2(0, 0));
    engine.RunFor(0.5);
    EXPECT_NEAR(camera.position().y, eye, 1e-3f);
}

TEST_F(Controls, LookTurnsBySensitivityAndWalkingFollowsTheView) {
    LookController& look = *LookController::Instance;
    ASSERT_EQ(&look, player->GetComponentInChildren<LookController>());
    look.sensitivity = 3.0f;
    input().AddLook(Vector2(300, 0));  // 300 px x 3 x 0.1 degrees
    engine.Step(0.02);
    EXPECT_NEAR(look.yaw, 90.0f, 1e-3f);
    const Vector3 forward = Camera::main()->transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);

    look.sensitivity = 1.5f;
    // 200 px x 1.5 x 0.1 is 30 degrees. Looking up makes the pitch negative, and the forward
    // vector's y becomes sin 30, or 0.5.
    input().AddLook(Vector2(0, 200));  // up 30 degrees
    engine.Step(0.02);
    EXPECT_NEAR(look.pitch, -30.0f, 1e-3f);
    EXPECT_GT(Camera::main()->transform().forward().y, 0.49f);
    // Asks for 300 degrees more, so the pitch stops at its limit.
    input().AddLook(Vector2(0, 2000));
    engine.Step(0.02);
    EXPECT_FLOAT_EQ(look.pitch, look.minimumPitch);
    look.invertY = true;  // the same look up now turns the view down
    input().AddLook(Vector2(0, 200));
    engine.Step(0.02);
    // The 30 degrees count from the limit itself: the excess of the earlier look was dropped, not
    // stored up to be undone first.
    EXPECT_NEAR(look.pitch, look.minimumPitch + 30.0f, 1e-3f);
    look.invertY = false;

    const Vector3 start = Position();
    input().SetMoveStick(Vector2(0, 1));
    engine.RunFor(0.5);
    // The view still has its yaw of 90 degrees, so stick forward moves the player along x and
    // leaves z alone, whatever the pitch.
    EXPECT_GT(Position().x - start.x, 1.5f);
    EXPECT_NEAR(Position().z, start.z, 0.01f);
}

TEST_F(Controls, AKickedCameraEasesBackToTheLookHeadingOnGameTime) {
    Transform& camera = Camera::main()->transform();
    const Vector3 heading = camera.forward();
    // Written straight to the camera and not to the look controller, so the heading to return to
    // is unchanged. The dot product with it falls to cos 20 x cos 15, about 0.91, which is under
    // the 0.95 checked while time is frozen.
    camera.SetLocalRotation(Rotation::Euler(-20.0f, 15.0f, 0.0f));  // a hard hit's kick

    Time::SetTimeScale(0.0f);
    engine.RunFor(1.0);
    EXPECT_LT(glm::dot(camera.forward(), heading), 0.95f) << "a frozen game holds the kick";

    Time::SetTimeScale(1.0f);
    engine.RunFor(0.1);
    const float early = glm::dot(camera.forward(), heading);
    // A dot product of 0.999 is about 2.6 degrees off, so more than that must remain after 0.1 s;
    // the last check allows about a quarter of a degree.
    EXPECT_LT(early, 0.999f) << "the view does not snap back";
    engine.RunFor(0.9);
    EXPECT_GT(glm::dot(camera.forward(), heading), 0.99999f);
    EXPECT_GT(glm::dot(camera.forward(), heading), early);
}

TEST_F(Controls, SteadyFramesOfPlayAllocateNothing) {
    input().SetMoveStick(Vector2(0.5f, 1));
    input().PressAction(InputAction::Sprint);
    // Lets first-time allocations happen before the counting starts.
    engine.RunFor(0.5);
    long allocations = 0;
    {
        test::AllocationCounter counter;
        for (int frame = 0; frame < 100; ++frame) {
            // Turns the view in each frame, so the look code has real work to do while it is
            // counted.
            input().AddLook(Vector2(3, 1));
            engine.Step(0.02);
        }
        // Read while the counter is alive and checked after its block, which keeps the test
        // library's own work out of the count.
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
}

}  // namespace
