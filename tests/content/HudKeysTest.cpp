// The HUD's buttons as a player with a keyboard meets them: each action's key presses its
// button and the button prints the key; the pause key opens the pause screen in every part of a
// level and closes it again, and leaves the other screens alone.

#include <gtest/gtest.h>

#include <string>

#include "content/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/framework/InGameMenu.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"
#include "profile/ProfileKeys.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::GameObject;
using engine::InputAction;
using engine::KeyCode;

namespace {

class HudKeysTest : public test::MenuFixture {
protected:
    void Tap(KeyCode key) {
        engine::InputSystem::Current().TapKey(key);
        engine.Step(engine.frameSeconds());
        engine.Step(engine.frameSeconds());
    }
    static HudMenuListener& Hud() { return *HudMenuListener::Instance; }
    static bool Shown(const engine::Ref<GameObject>& object) { return object && object->activeSelf(); }
    static std::string KeyOn(std::string_view button) {
        GameObject* key = Named(Hud().gameObject(), std::string(button) + "/Key");
        return key ? key->GetComponent<engine::Text>()->text : "(no key shown)";
    }
    static GameObject* PauseScreen() { return GameObject::Find("LevelPauseMenu"); }
    static const engine::Canvas& LevelFade() {
        return *Hud().playerComponent->levelLoadFadeObj->GetComponentInParent<engine::Canvas>();
    }
    void LoadSurvival() {
        engine::SceneManager::LoadScene("Survival");
        engine.RunFor(0.5);
    }
    void SkipCutscene() {
        engine.RunFor(0.2);
        ASSERT_TRUE(ButtonAt(*GameObject::Find("Cutscene Canvas"), "BtnSkipCutScene")->Click());
        engine.RunFor(1.0);
    }
};

TEST_F(HudKeysTest, EachKeyPressesItsHudButtonOnceAndTheButtonPrintsTheKeyAsBound) {
    engine::Prefs().SetInt(Keys::TotalMedkits, 3);
    LoadMission("DreamLand", 2);  // no cutscene
    engine.RunFor(0.5);
    EXPECT_EQ(KeyOn("BtnPause"), "Esc");
    EXPECT_EQ(KeyOn("BtnWeapons"), "Q");
    EXPECT_EQ(KeyOn("BtnMedkit"), "H");
    EXPECT_EQ(KeyOn("AutoOn"), "V");

    Tap(KeyCode::H);
    EXPECT_EQ(Stored(Keys::TotalMedkits), 2);
    EXPECT_EQ(Hud().medkitsRemainingText->text, "2");
    ASSERT_TRUE(Constants.autoShoot);
    Tap(KeyCode::V);
    EXPECT_FALSE(Constants.autoShoot) << "one press flips the switch once, though its other half appears";
    EXPECT_TRUE(Shown(Hud().AutoOff));
    EXPECT_EQ(Stored(Keys::AutoShoot), 0);
    Tap(KeyCode::V);
    EXPECT_TRUE(Constants.autoShoot);
    Tap(KeyCode::V);  // now both halves have run a frame: still one flip
    EXPECT_FALSE(Constants.autoShoot);
    Tap(KeyCode::Q);
    EXPECT_TRUE(Shown(Hud().rotatingGunEmersiveUI));

    // A rebinding moves both the caption and the key that presses the button.
    engine::InputSystem::Current().bindings().Bind(InputAction::Medkit, KeyCode::M);
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(KeyOn("BtnMedkit"), "M");
    Tap(KeyCode::H);
    EXPECT_EQ(Stored(Keys::TotalMedkits), 2);
    Tap(KeyCode::M);
    EXPECT_EQ(Stored(Keys::TotalMedkits), 1);
}

// Where the pause key is pressed, and which layouts the screen's Resume brings back.
class HudPauseKeyTest : public HudKeysTest {
public:
    void MissionLevel() { LoadMission("DreamLand", 2); }
    void OpeningCutscene() {
        LoadMission("DreamLand", 1);
        engine.RunFor(0.3);
    }
    void MountedGun() {
        LoadMission("DreamLand", 3);
        SkipCutscene();
    }
    void Survival() { LoadSurvival(); }
};

struct PauseCase {
    const char* name;
    void (HudPauseKeyTest::*open)();
    bool main;
    bool mounted;
};

TEST_F(HudPauseKeyTest, ThePauseKeyOpensThePauseScreenInEveryPartOfALevelAndClosesIt) {
    const PauseCase cases[] = {
        {"mission level", &HudPauseKeyTest::MissionLevel, true, false},
        {"opening cutscene", &HudPauseKeyTest::OpeningCutscene, false, false},
        {"mounted gun", &HudPauseKeyTest::MountedGun, false, true},
        {"survival", &HudPauseKeyTest::Survival, true, false},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        (this->*c.open)();
        ASSERT_EQ(Shown(Hud().HUD_Main), c.main);
        ASSERT_EQ(Shown(Hud().HUD_MountedGun), c.mounted);
        Tap(KeyCode::Escape);
        ASSERT_NE(PauseScreen(), nullptr);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), HudMenuListener::kPausedTimeScale);
        EXPECT_FALSE(Shown(Hud().HUD_Main) || Shown(Hud().HUD_MountedGun));
        EXPECT_EQ(GameObject::Find("BtnSkipCutScene"), nullptr) << "only the pause screen's buttons act";
        EXPECT_FALSE(LevelFade().enabled()) << "the level's opening fade is not drawn over the pause screen";
        engine.RunFor(1.0);
        ASSERT_NE(PauseScreen(), nullptr) << "the screen stays until the key again";

        Tap(KeyCode::Escape);
        EXPECT_EQ(PauseScreen(), nullptr);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(Shown(Hud().HUD_Main), c.main) << "the layout up before the pause comes back";
        EXPECT_EQ(Shown(Hud().HUD_MountedGun), c.mounted);
        EXPECT_TRUE(LevelFade().enabled());
    }
    // The cutscene goes on where it was paused: its Skip button is back, and it still hands over.
    OpeningCutscene();
    Tap(KeyCode::Escape);
    Tap(KeyCode::Escape);
    EXPECT_NE(GameObject::Find("BtnSkipCutScene"), nullptr);
    engine.RunUntil([] { return Shown(Hud().HUD_Main); }, 8.0);
    EXPECT_TRUE(Shown(Hud().HUD_Main));
}

// A screen over the pause screen, the in-game menu and the end of a level take the key from it.
TEST_F(HudPauseKeyTest, ThePauseKeyLeavesTheOtherScreensAlone) {
    MissionLevel();
    engine.RunFor(0.5);
    Tap(KeyCode::Escape);
    ASSERT_TRUE(ButtonAt(*PauseScreen(), "BtnStore")->Click());
    engine.RunFor(0.1);
    Tap(KeyCode::Escape);
    EXPECT_NE(PauseScreen(), nullptr) << "the store is over the pause screen: Resume is not pressed";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), HudMenuListener::kPausedTimeScale);

    MissionLevel();
    engine.RunFor(0.5);
    Tap(KeyCode::Tab);
    ASSERT_TRUE(GameManager::Instance->fpsPlayerComponent->InGameMenuComponent->enabled());
    Tap(KeyCode::Escape);
    EXPECT_EQ(PauseScreen(), nullptr) << "the in-game menu is up";

    MissionLevel();
    engine.RunFor(0.5);
    GameManager::Instance->fpsPlayerComponent->ApplyDamage(1000.0f, nullptr, false);
    engine.RunUntil([] { return !Shown(Hud().HUD_Main); }, 5.0);
    Tap(KeyCode::Escape);
    EXPECT_EQ(PauseScreen(), nullptr) << "the level is lost and its HUD gone";
    engine.RunUntil([] { return GameObject::Find("LevelFailMenu") != nullptr; }, 10.0);
    Tap(KeyCode::Escape);
    EXPECT_EQ(PauseScreen(), nullptr) << "the fail screen is up";
}

}  // namespace
