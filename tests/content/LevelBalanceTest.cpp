/*
 * Plays whole levels in simulated time to check that the first and last are neither unwinnable nor
 * harmless. In one test a bot steers the real look controller and input system from inside the
 * RunUntil condition, so it acts each time the engine asks whether the level is decided. In the
 * other nothing is pressed and the player has to die in time. Both read the outcome from the
 * shared run record or the player, which exist only after LoadMission.
 */
#include <cmath>
#include <string>

#include "content/ContentFixture.h"
#include "platform/framework/LookController.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "profile/ProfileKeys.h"
#include "session/GameManager.h"

using engine::Vector3;

namespace {

// In seconds of engine time. A level still undecided by then makes RunUntil return false, which
// fails the test instead of hanging it.
constexpr double kTimeout = 400.0;

// A player who turns to the nearest living soldier's chest every frame and holds the trigger,
// reloading when the magazine runs dry.
class AimingBot {
public:
    explicit AimingBot(FPSPlayer& player) : player_(player) {}

    // Keeps no state between calls: the target is chosen afresh each time, so a soldier who dies
    // or is overtaken by a nearer one is dropped at once.
    void Act() const {
        engine::InputSystem& input = engine::InputSystem::Current();
        const engine::NpcBrain* target = Nearest();
        // The press is a held action, so it has to be released here or the bot would go on firing
        // between waves.
        if (!target) {
            input.ReleaseAction(engine::InputAction::Fire);
            return;
        }
        Aim(target->transform().position() + Vector3(0.0f, 1.3f, 0.0f));
        input.PressAction(engine::InputAction::Fire);
        // The trigger stays held while reload is tapped. No weapon in hand means no reload.
        if (const engine::WeaponUnit* weapon = player_.WeaponUnitComponent(); weapon && weapon->bulletsLeft == 0) {
            input.TapAction(engine::InputAction::Reload);
        }
    }

private:
    const engine::NpcBrain* Nearest() const {
        const engine::NpcRoster* roster = engine::NpcRoster::Find();
        if (!roster) return nullptr;
        const engine::NpcBrain* nearest = nullptr;
        // Starts far beyond any distance in a level, so the first living soldier always replaces
        // it. On a tie the earlier one in the roster stays, as the comparison is strict.
        float best = 1e9f;
        for (const auto& npc : roster->Npcs()) {
            if (!npc || !npc->IsAlive()) continue;
            const float distance = glm::length(npc->transform().position() - player_.transform().position());
            if (distance < best) best = distance, nearest = npc.Get();
        }
        return nearest;
    }

    // Turns the view by the angles between where the camera looks and the target, as a player
    // following the crosshair does (hits kick the camera off the look controller's heading).
    void Aim(Vector3 point) const {
        engine::LookController* look = player_.LookControllerComponent.Get();
        const Vector3 current = player_.mainCamTransform->forward();
        const Vector3 wanted = glm::normalize(point - player_.mainCamTransform->position());
        // Heading is measured from +z towards +x. The difference of two headings can reach nearly
        // 360 degrees either way, so the remainder below folds it to the short turn: from 170 to
        // -170 the error is -340, which becomes +20.
        const float yawError = glm::degrees(std::atan2(wanted.x, wanted.z) - std::atan2(current.x, current.z));
        look->yaw += std::remainder(yawError, 360.0f);
        // Pitch grows downwards, hence current minus wanted: from level to a target 30 degrees up
        // gives 0 - 30 = -30, which raises the view.
        look->pitch += glm::degrees(std::asin(current.y) - std::asin(wanted.y));
    }

    FPSPlayer& player_;
};

class LevelBalanceTest : public test::ContentFixture, public ::testing::WithParamInterface<int> {
protected:
    // Valid only once LoadMission has created the level's GameManager.
    FPSPlayer& Player() const { return *GameManager::Instance->fpsPlayerComponent; }
};

TEST_P(LevelBalanceTest, AnAttentivePlayerWithTheDefaultRifleClearsTheLevel) {
    engine::Prefs().SetInt(Keys::AutoShoot, 0);  // the player's own aim, with the HUD's auto-shoot switched off
    LoadMission("DreamLand", GetParam());
    const AimingBot bot(Player());
    const bool cleared = engine.RunUntil(
        [&] {
            // The condition doubles as the bot's turn, so it must act before the outcome is
            // returned.
            bot.Act();
            return Constants.levelClear || Player().dead();
        },
        kTimeout);
    // Also true when the player died, so the two checks after it tell a win from a loss.
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(Constants.levelClear) << "died with " << Constants.enemiesKilled << " kills of "
                                      << Constants.totalEnemies;
    EXPECT_FALSE(Player().dead());
}

TEST_P(LevelBalanceTest, AnIdlePlayerDiesWithinACoupleOfMinutes) {
    LoadMission("Underpass", GetParam());
    EXPECT_TRUE(engine.RunUntil([&] { return Player().dead(); }, 120.0));
}

// Two levels for each of the two tests, named Level1 and Level24.
INSTANTIATE_TEST_SUITE_P(FirstAndLastLevel, LevelBalanceTest, ::testing::Values(1, 24),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
