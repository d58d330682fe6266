// The bot in a real mission level, in-process: what it does when hurt, when two soldiers stand
// together, and how fast it turns.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "bot/Autoplay.h"
#include "bot/AutoplayBot.h"
#include "bot/AutoplayLevelStart.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Camera.h"
#include "platform/world/SoldierBuilder.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "support/FreshConstants.h"

namespace {

engine::EngineSettings AutoplayFrames() {
    engine::EngineSettings settings;
    settings.frameSeconds = Autoplay::kFrameSeconds;
    return settings;
}

class BotInLevel : public ::testing::Test {
protected:
    // Opens level 1 of mode 1 with the bot and `medkits` and `grenades` in the profile, and
    // runs it half a second, well before the first soldier is placed, the bot standing at the
    // spawn (it collects nothing) so that the soldiers a test places stand where it says.
    void Open(bool idle, int medkits, int grenades) {
        engine.reset();  // one engine at a time
        engine = std::make_unique<engine::Engine>(AutoplayFrames());
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        AutoplayBot::Settings settings;
        settings.idle = idle;
        settings.collect = false;
        engine->AddSystem(std::make_unique<AutoplayBot>(settings));
        GameContent::Register();
        engine::Prefs().SetInt(Keys::TotalMedkits, medkits);
        engine::Prefs().SetInt(Keys::TotalGrenades, grenades);
        AutoplayLevelStart::Prepare(1, 2);  // a level without an opening cutscene
        engine::SceneManager::LoadScene("DreamLand");
        engine->RunFor(0.5);
        player = engine::GameObject::FindWithTag("Player")->GetComponent<FPSPlayer>();
        ASSERT_NE(player, nullptr);
    }

    engine::Transform& View() const { return engine::Camera::main()->transform(); }
    // A hostile soldier standing `ahead` metres along the view and `aside` metres to its right.
    void PlaceSoldier(float ahead, float aside) const {
        const engine::Vector3 forward = glm::normalize(engine::Vector3(View().forward().x, 0.0f, View().forward().z));
        const engine::Vector3 right(forward.z, 0.0f, -forward.x);
        const engine::Vector3 feet = player->transform().position() * engine::Vector3(1, 0, 1);
        engine::SoldierBuilder{}.Build(feet + forward * ahead + right * aside);
    }

    std::unique_ptr<engine::Engine> engine;
    FPSPlayer* player = nullptr;
};

TEST_F(BotInLevel, AHurtBotPressesTheMedkitButtonOnlyWhenItHasMedkitsAndIsNotIdle) {
    struct Case {
        bool idle;
        int medkits;
        bool heals;
    };
    for (const Case& c : {Case{false, 2, true}, Case{false, 0, false}, Case{true, 2, false}}) {
        SCOPED_TRACE(::testing::Message() << "idle " << c.idle << ", medkits " << c.medkits);
        Open(c.idle, c.medkits, 0);
        player->hitPoints = 20.0f;
        engine->RunFor(0.1);
        EXPECT_EQ(player->hitPoints > 20.0f, c.heals) << player->hitPoints;
        EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalMedkits), c.heals ? c.medkits - 1 : c.medkits);
    }
}

TEST_F(BotInLevel, TwoSoldiersCloseTogetherInReachDrawAGrenade) {
    Open(false, 0, 2);
    PlaceSoldier(10.0f, -0.8f);
    PlaceSoldier(10.0f, 0.8f);
    engine->RunFor(2.0);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGrenades), 1);
}

TEST_F(BotInLevel, ItTurnsTowardASoldierBehindItAtABoundedRateAndShootsItDown) {
    Open(false, 0, 0);
    const engine::Vector3 before = View().forward();
    PlaceSoldier(-15.0f, 0.0f);
    engine->RunFor(2.0 / 60.0);  // one frame to see it, one to turn
    const auto degreesTurned = [&] {
        return glm::degrees(std::acos(std::clamp(glm::dot(before, View().forward()), -1.0f, 1.0f)));
    };
    EXPECT_GT(degreesTurned(), 0.0f);
    EXPECT_LE(degreesTurned(), 2 * 360.0f / 60.0f + 0.01f);
    engine->RunFor(3.0);
    EXPECT_EQ(Constants.enemiesKilled, 1);
}

}  // namespace
