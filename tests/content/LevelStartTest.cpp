// What a level shows and pays as the player meets it: the kill and ammunition readouts at its
// start (after an earlier level, a replay or a retry) and a reward paid at the top of the gold range.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/ContentFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::GameObject;

namespace {

class LevelStartTest : public test::ContentFixture {
protected:
    static std::string KillReadout() {
        const HudMenuListener& hud = *HudMenuListener::Instance;
        return hud.enemiesRemainingText->text + hud.totalEnemiesText->text;
    }
    // The player dies; runs until the fail screen is up and returns it (null when it never came).
    GameObject* DieAndFail() {
        GameManager::Instance->fpsPlayerComponent->Die();
        engine.RunUntil([] { return GameObject::Find("LevelFailMenu") != nullptr; }, 10.0);
        engine.Step(engine.frameSeconds());
        return GameObject::Find("LevelFailMenu");
    }
    static bool Click(GameObject& screen, std::string_view name) {
        for (engine::Button* button : screen.GetComponentsInChildren<engine::Button>()) {
            if (button->gameObject().name() == name && button->IsInteractable()) return button->Click();
        }
        return false;
    }
};

// The last level's kills are still in the run record when the next scene opens.
TEST_F(LevelStartTest, TheKillReadoutOpensAtZeroAfterAnEarlierLevelsKills) {
    struct Case {
        const char* scene;
        int level;
        int mode;
        const char* shown;
    };
    const Case cases[] = {
        {"DreamLand", 2, 1, "0/6"},
        {"DreamLand", 1, 1, "0/6"},
        {"Underpass", 3, 3, "0/8"},
        {"Survival", 1, 4, "0"},
    };
    for (const Case& c : cases) {
        Constants.enemiesKilled = 8;
        LoadMission(c.scene, c.level, c.mode);
        const std::string shown = KillReadout();
        EXPECT_TRUE(shown.starts_with(c.shown)) << c.scene << " " << c.level << ": " << shown;
    }
}

// The last level's bullets are still in the run record, and the player's hand raises the carried
// weapon: from the first frame on the readout shows that weapon's count, a knife its empty one.
TEST_F(LevelStartTest, TheAmmoReadoutShowsTheCarriedWeaponFromTheFirstFrame) {
    struct Case {
        const char* scene;
        int level;
        int mode;
        int slot;
        const char* shown;
    };
    const Case cases[] = {
        {"DreamLand", 2, 1, 2, "30/180"},
        {"DreamLand", 1, 1, 2, "30/180"},  // opens with a cutscene
        {"TheArena", 5, 2, 19, "0/0"},
        {"Survival", 1, 4, 2, "30/180"},
    };
    for (const Case& c : cases) {
        Constants.bulletsLeft = 15;
        Constants.totalAmmo = 192;
        engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, c.slot);
        Constants.selectedMode = c.mode;
        Constants.selectedLevel = c.level;
        engine::SceneManager::LoadScene(c.scene);
        for (int frame = 1; frame <= 50; ++frame) {
            engine.Step(engine.frameSeconds());
            const engine::Transform* readout = HudMenuListener::Instance->HUD_Main->transform().Find("AmmoReadout");
            ASSERT_NE(readout, nullptr);
            ASSERT_EQ(readout->GetComponent<engine::Text>()->text, c.shown)
                << c.scene << " " << c.level << " with slot " << c.slot << ", frame " << frame;
        }
    }
}

TEST_F(LevelStartTest, ARetryAfterADeathOpensAtZero) {
    LoadMission("DreamLand", 2);
    Constants.enemiesKilled = 4;  // the kills made before the death
    GameObject* fail = DieAndFail();
    ASSERT_NE(fail, nullptr);
    ASSERT_TRUE(Click(*fail, "BtnRestart"));
    engine.RunFor(4.2);
    engine.Step(engine.frameSeconds());
    ASSERT_EQ(GameObject::Find("LevelFailMenu"), nullptr) << "the level was reloaded";
    EXPECT_EQ(KillReadout(), "0/6");
}

TEST_F(LevelStartTest, AFailRewardPastTheTopOfTheGoldRangeStopsThere) {
    engine::Prefs().SetInt(Keys::TotalGold, 2147483640);  // 30 gold short of the top
    LoadMission("DreamLand", 2);
    ASSERT_NE(DieAndFail(), nullptr);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), std::numeric_limits<int>::max());
}

}  // namespace
