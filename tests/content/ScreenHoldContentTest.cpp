// A screen that froze the game keeps it frozen until the player leaves it by its own buttons:
// bullet time, the pause key and the in-game menu key leave the time scale alone meanwhile.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/framework/InGameMenu.h"
#include "platform/input/InputSystem.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcHealth.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::GameObject;
using engine::KeyCode;
using engine::Time;

namespace {

class ScreenHoldContentTest : public test::MenuFixture {
protected:
    static FPSPlayer& Player() { return *GameManager::Instance->fpsPlayerComponent; }
    static bool Click(GameObject& root, std::string_view path) {
        engine::Button* button = ButtonAt(root, path);
        return button && button->IsInteractable() && button->Click();
    }
    void Frame() { engine.Step(engine.frameSeconds()); }
    // The first soldier the level places dies of the player's shot to the head from 5 m (within
    // the range of the kill effects), which always brings bullet time.
    void Headshot() {
        engine.RunUntil([] { return !GameObject::FindObjectsOfType<engine::NpcHealth>().empty(); }, 15.0);
        GameObject& soldier = GameObject::FindObjectsOfType<engine::NpcHealth>().front()->gameObject();
        for (engine::HitZone* zone : soldier.GetComponentsInChildren<engine::HitZone>()) {
            if (!zone->IsHead()) continue;
            zone->slowMoKillChance = 1.0f;
            const engine::Vector3 head = zone->transform().position();
            const engine::Vector3 from = head + 5.0f * glm::normalize(Player().transform().position() - head);
            zone->ApplyDamage(1000.0f, head - from, from, &Player().transform(), true, false);
            return;
        }
    }
    // Taps each freezing or resuming key and lets the game run 10 seconds of real time.
    void TapKeysAndWait() {
        for (KeyCode key : {KeyCode::B, KeyCode::P, KeyCode::Tab}) {
            engine::InputSystem::Current().TapKey(key);
            Frame();
        }
        engine.RunFor(10.0);
    }
};

TEST_F(ScreenHoldContentTest, ThePauseScreenHoldsAHeadshotsBulletTimeFrozenUntilResume) {
    LoadMission("DreamLand", 5);  // no cutscene, no friendly soldier, no squad
    Headshot();
    ASSERT_TRUE(Player().bulletTimeActive);
    engine.RunFor(0.1);
    ASSERT_LT(Time::timeScale(), 1.0f) << "easing down";
    ASSERT_TRUE(Click(HudMenuListener::Instance->gameObject(), "BtnPause"));
    Frame();
    GameObject* screen = GameObject::Find("LevelPauseMenu");
    ASSERT_NE(screen, nullptr);
    TapKeysAndWait();
    EXPECT_FLOAT_EQ(Time::timeScale(), HudMenuListener::kPausedTimeScale);
    EXPECT_FALSE(Player().InGameMenuComponent->enabled()) << "the menu key does nothing under the screen";

    ASSERT_TRUE(Click(*screen, "BtnResume"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Player().bulletTimeActive) << "the headshot's bullet time goes on once the game runs";
}

// The fail screen freezes the game at 0; its Restart gives the game back while it leaves, and
// the keys still leave it to the screen.
TEST_F(ScreenHoldContentTest, TheLevelFailScreenStaysFrozenUnderThePauseAndMenuKeys) {
    LoadMission("DreamLand", 2);
    Player().Die();
    engine.RunUntil([] { return GameObject::Find("LevelFailMenu") != nullptr; }, 10.0);
    Frame();
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
    TapKeysAndWait();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);

    ASSERT_TRUE(Click(*GameObject::Find("LevelFailMenu"), "BtnRestart"));
    for (KeyCode key : {KeyCode::P, KeyCode::Tab}) {
        engine::InputSystem::Current().TapKey(key);
        Frame();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
}

}  // namespace
