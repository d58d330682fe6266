// The level's player on the keys the key table lists for moving: Space jumps, C crouches (a lower
// view, a slower walk) and X goes prone, each through its key binding.

#include "content/ContentFixture.h"
#include "platform/framework/MovementController.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Camera.h"
#include "player/FPSPlayer.h"
#include "session/GameManager.h"

namespace {

// Sends key events to the input system and reads their effect from the player's position, the
// movement controller and the main camera. SetUp() loads the level and lets the player settle
// first, because the tests measure against the resting height and view. The two pointers belong to
// that level's player and hold only while it stays loaded. Frames must run between a key event and
// its check.
class PlayerMovementContentTest : public test::ContentFixture {
protected:
    void SetUp() override {
        LoadMission("DreamLand", 2);
        engine.RunFor(1.0);  // settled on the spawn point
        player = &GameManager::Instance->fpsPlayerComponent->transform();
        movement = player->GetComponent<engine::MovementController>();
    }
    static engine::InputSystem& Keys() { return engine::InputSystem::Current(); }

    engine::Transform* player = nullptr;
    engine::MovementController* movement = nullptr;
};

TEST_F(PlayerMovementContentTest, SpaceJumpsOffTheGroundAndBackDown) {
    const float standing = player->position().y;
    float highest = standing;
    Keys().TapKey(engine::KeyCode::Space);
    // The peak lies somewhere inside the jump, so the height is sampled after each frame. By the
    // last one the player must have landed.
    for (int frame = 0; frame < 75; ++frame) {
        engine.Step(engine.frameSeconds());
        highest = std::max(highest, player->position().y);
    }
    EXPECT_GT(highest - standing, 0.8f);
    EXPECT_NEAR(player->position().y, standing, 0.05f);
}

TEST_F(PlayerMovementContentTest, CAndXLowerThePaceAndCLowersTheView) {
    struct Case {
        engine::KeyCode key;
        float speed;
        bool lowersView;
    };
    const Case cases[] = {{engine::KeyCode::C, movement->crouchSpeed, true},
                          {engine::KeyCode::X, movement->proneSpeed, false}};
    for (const Case& c : cases) {
        const float eye = engine::Camera::main()->transform().position().y;
        Keys().PressKey(c.key);
        engine.RunFor(0.5);
        EXPECT_FLOAT_EQ(movement->CurrentSpeed(), c.speed);
        EXPECT_LT(movement->CurrentSpeed(), movement->walkSpeed);
        // Works both ways: C has to lower the view by more than 0.5, and X must not.
        EXPECT_EQ(engine::Camera::main()->transform().position().y < eye - 0.5f, c.lowersView);
        // Letting go restores the walk, so the next case starts from the same state.
        Keys().ReleaseKey(c.key);
        engine.RunFor(0.5);
        EXPECT_FLOAT_EQ(movement->CurrentSpeed(), movement->walkSpeed);
        EXPECT_NEAR(engine::Camera::main()->transform().position().y, eye, 1e-3f);
    }
}

}  // namespace
