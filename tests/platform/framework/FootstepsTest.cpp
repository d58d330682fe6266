// The player's steps as a player walks: paced by its speed, none while standing or in the air,
// each one a little different; and a soldier's, which has no movement controller, as it walks.
#include "PlayerFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/framework/Footsteps.h"
#include "platform/framework/MovementController.h"

using namespace engine;

namespace {

class FootstepsTest : public test::PlayerTest {
protected:
    FootstepsTest() {
        steps = player->AddComponent<Footsteps>();
        steps->clip = AudioClip::Create("step", 0.12f);
        engine.RunFor(0.6);  // settled on the floor
    }
    // The steps taken over `seconds` of play.
    std::uint32_t StepsOver(double seconds) {
        const std::uint32_t before = steps->steps();
        engine.RunFor(seconds);
        return steps->steps() - before;
    }

    Footsteps* steps = nullptr;
};

TEST_F(FootstepsTest, StepsArePacedBySpeedAndNoneWhileStanding) {
    EXPECT_EQ(StepsOver(1.0), 0u) << "standing";
    input().SetMoveStick(Vector2(0, 1));
    engine.RunFor(0.3);
    const std::uint32_t walking = StepsOver(2.0);
    input().PressAction(InputAction::Sprint);
    engine.RunFor(0.3);
    const std::uint32_t sprinting = StepsOver(2.0);
    input().ReleaseAction(InputAction::Sprint);
    input().SetMoveStick(Vector2(0, 0));
    engine.RunFor(0.3);
    EXPECT_EQ(StepsOver(1.0), 0u) << "stopped";
    // 4 m/s over strides of 1.2 m, 7 m/s over strides of 1.65 m.
    EXPECT_NEAR(walking, 2.0 * 4.0 / 1.2, 1.0);
    EXPECT_NEAR(sprinting, 2.0 * 7.0 / 1.65, 1.0);
    const auto& started = AudioSystem::Current().started();
    const auto played =
        std::count_if(started.begin(), started.end(), [](const AudioPlay& p) { return p.clip == "step"; });
    EXPECT_EQ(played, static_cast<long>(steps->steps())) << "each step is heard";
}

TEST_F(FootstepsTest, AJumpTakesNoStepUntilItLands) {
    input().SetMoveStick(Vector2(0, 1));
    engine.RunFor(1.0);
    input().TapAction(InputAction::Jump);
    engine.RunFor(0.1);
    ASSERT_FALSE(player->GetComponent<MovementController>()->Grounded());
    const std::uint32_t before = steps->steps();
    engine.RunUntil([this] { return player->GetComponent<MovementController>()->Grounded(); }, 2.0);
    EXPECT_EQ(steps->steps(), before) << "in the air";
    EXPECT_GE(StepsOver(1.0), 2u) << "walking on after landing";
}

TEST_F(FootstepsTest, EachStepVariesInPitchAndLevelWithinABand) {
    input().SetMoveStick(Vector2(0, 1));
    std::vector<float> pitches;
    std::vector<float> volumes;
    std::uint32_t seen = steps->steps();
    engine.RunUntil(
        [&] {
            if (steps->steps() != seen) {
                seen = steps->steps();
                pitches.push_back(steps->source()->pitch);
                volumes.push_back(steps->source()->volume);
            }
            return pitches.size() >= 8;
        },
        10.0);
    ASSERT_EQ(pitches.size(), 8u);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        EXPECT_GE(pitches[i], 0.9f);
        EXPECT_LE(pitches[i], 1.1f);
        EXPECT_GE(volumes[i], 0.75f * steps->volume);
        EXPECT_LE(volumes[i], steps->volume);
        if (i > 0) {
            EXPECT_NE(pitches[i], pitches[i - 1]) << "step " << i;
        }
    }
}

// A soldier walks by its transform, without a movement controller: it steps while it walks, and a
// jump to another place in one frame (placed anew) is no step.
TEST_F(FootstepsTest, ASoldierStepsAsItWalksButNotWhenPlacedAnew) {
    GameObject* soldier = GameObject::Create("Soldier");
    auto* walker = soldier->AddComponent<Footsteps>();
    walker->clip = steps->clip;
    engine.Step(0.02);
    for (int frame = 0; frame < 100; ++frame) {
        soldier->transform().SetPosition(soldier->transform().position() + Vector3(0.06f, 0.0f, 0.0f));
        engine.Step(0.02);
    }
    const std::uint32_t walked = walker->steps();
    EXPECT_NEAR(walked, 6.0 / (0.6 + 0.15 * 3.0), 1.0);  // 3 m/s for 2 s
    EXPECT_FLOAT_EQ(walker->source()->spatialBlend, 1.0f) << "heard from where it walks";
    for (int frame = 0; frame < 20; ++frame) {
        soldier->transform().SetPosition(Vector3(100.0f * static_cast<float>(frame % 2), 0.0f, 0.0f));
        engine.Step(0.02);
    }
    EXPECT_EQ(walker->steps(), walked);
}

}  // namespace
