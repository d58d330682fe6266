// What the HUD shows as a player reads it: every number beside the word that says what it is,
// the numbers that read as one side by side, nothing closer than 16 px to the window's edge, the
// survival and mounted-gun readouts, and the first-level hint.

#include <gtest/gtest.h>

#include <string>

#include "content/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"
#include "profile/WeaponSlots.h"
#include "screens/FirstLevelHint.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::GameObject;
using engine::Rect;

namespace {

class HudLayoutTest : public test::MenuFixture {
protected:
    static constexpr float kMargin = 16.0f;

    // Any interface object called `name` on a canvas that is up, shown or not.
    static GameObject* Any(std::string_view name) {
        for (const engine::Canvas* canvas : GameObject::FindObjectsOfType<engine::Canvas>()) {
            for (engine::RectTransform* each :
                 canvas->gameObject().GetComponentsInChildren<engine::RectTransform>(true))
                if (each->gameObject().name() == name) return &each->gameObject();
        }
        return nullptr;
    }
    static Rect RectOf(std::string_view name) {
        GameObject* object = Any(name);
        return object ? object->GetComponent<engine::RectTransform>()->ScreenRect() : Rect{};
    }
    static std::string TextOf(std::string_view name) {
        GameObject* object = Any(name);
        const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(no text)";
    }
    static FPSPlayer& Player() { return *GameManager::Instance->fpsPlayerComponent; }
    static std::string WeaponName(int slot) {
        return Player().WeaponInventoryComponent->weaponOrder[static_cast<std::size_t>(slot)]->name();
    }
    // The first text ends where the second begins, on the same row.
    static void ExpectSideBySide(std::string_view first, std::string_view second) {
        const Rect a = RectOf(first);
        const Rect b = RectOf(second);
        EXPECT_NEAR(a.max().x, b.min.x, 0.01f) << first << " then " << second;
        EXPECT_FLOAT_EQ(a.center().y, b.center().y) << first << " then " << second;
    }
};

TEST_F(HudLayoutTest, EveryReadoutHasItsWordAndNothingComesCloserThan16PixelsToTheEdge) {
    LoadMission("DreamLand", 2);  // no cutscene
    engine.RunFor(1.0);
    struct Labelled {
        const char* label;
        const char* word;
        const char* readout;
    };
    for (const Labelled& each :
         {Labelled{"ModeLabel", "Mission", "SceneNum"}, Labelled{"KillsLabel", "Kills", "EnemiesKilled"},
          Labelled{"GrenadesLabel", "Grenades", "GrenadesRemaining"},
          Labelled{"MedkitsLabel", "Medkits", "MedkitsRemaining"}, Labelled{"HealthLabel", "Health", "Health"},
          Labelled{"WeaponName", "", "AmmoReadout"}}) {
        SCOPED_TRACE(each.label);
        if (*each.word) {
            EXPECT_EQ(TextOf(each.label), each.word);
        }
        const Rect label = RectOf(each.label);
        const Rect readout = RectOf(each.readout);
        EXPECT_LE(label.max().x, readout.min.x + 1.0f) << "the word comes first";
        EXPECT_LT(std::abs(label.center().y - readout.center().y), 1.0f) << "on the readout's row";
    }
    EXPECT_EQ(TextOf("WeaponName"), WeaponName(Player().WeaponInventoryComponent->currentWeapon));
    EXPECT_EQ(TextOf("EnemiesKilled") + TextOf("TotalEnemies"), "0/" + std::to_string(Constants.totalEnemies));
    EXPECT_EQ(TextOf("SceneNum") + TextOf("LevelNum"), "1-2");

    // The numbers that read as one stay side by side as their digits change.
    for (const int kills : {0, 12}) {
        Constants.enemiesKilled = kills;
        HudMenuListener::Instance->UpdateTotalEnemies();
        engine.Step(engine.frameSeconds());
        ExpectSideBySide("EnemiesKilled", "TotalEnemies");
        ExpectSideBySide("SceneNum", "LevelNum");
    }

    // Health as a bar of the way to the medkit's cap, beside the number.
    const auto* bar = Any("HealthBar")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), Player().hitPoints / Player().maximumHitPoints);
    Player().ApplyDamage(50.0f, nullptr, false);
    engine.Step(engine.frameSeconds());
    EXPECT_FLOAT_EQ(bar->fillAmount(), Player().hitPoints / Player().maximumHitPoints);

    // The weapon wheel names the weapons its slots equip.
    HudMenuListener::Instance->LongPressDialogue();
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(Named(*HudMenuListener::Instance->rotatingGunEmersiveUI, "MainWeapon/Label")
                  ->GetComponent<engine::Text>()
                  ->text,
              WeaponName(5));

    // Every element of both HUD canvases, of both layouts, shown or not, keeps the margin (the
    // full-screen flashes cover the window by design).
    for (const char* canvasName : {"HUD Canvas", "Player Canvas"}) {
        GameObject* canvas = Any(canvasName);
        ASSERT_NE(canvas, nullptr) << canvasName;
        EXPECT_TRUE(canvas->GetComponent<engine::Canvas>()->hud) << canvasName;
        const Rect screen = canvas->GetComponent<engine::RectTransform>()->ScreenRect();
        for (const engine::Graphic* graphic : canvas->GetComponentsInChildren<engine::Graphic>(true)) {
            const Rect area = graphic->GetComponent<engine::RectTransform>()->ScreenRect();
            if (area == screen) continue;
            SCOPED_TRACE(graphic->gameObject().name());
            EXPECT_GE(area.min.x, kMargin);
            EXPECT_GE(area.min.y, kMargin);
            EXPECT_LE(area.max().x, screen.size.x - kMargin);
            EXPECT_LE(area.max().y, screen.size.y - kMargin);
        }
    }
}

TEST_F(HudLayoutTest, SurvivalShowsTheWaveAndItsSoldiersLeftAndTheMountedGunItsRounds) {
    engine::SceneManager::LoadScene("Survival");
    engine.RunFor(5.5);  // the first wave starts after 5 s
    EXPECT_FALSE(Any("MissionNumbers")->activeInHierarchy());
    EXPECT_TRUE(Any("WaveNumbers")->activeInHierarchy());
    EXPECT_EQ(TextOf("WaveLabel"), "Wave");
    EXPECT_EQ(TextOf("WaveNumber"), "1");
    EXPECT_EQ(TextOf("SoldiersLabel"), "Soldiers left");
    EXPECT_EQ(TextOf("SoldiersLeft"), "3");

    LoadMission("DreamLand", 3);
    engine.RunFor(0.2);
    ASSERT_TRUE(ButtonAt(*Any("Cutscene Canvas"), "BtnSkipCutScene")->Click());
    engine.RunFor(2.0);
    ASSERT_TRUE(HudMenuListener::Instance->HUD_MountedGun->activeSelf());
    EXPECT_EQ(TextOf("MountedWeaponName"), WeaponName(WeaponSlots::kMountedGun));
    EXPECT_EQ(TextOf("MountedAmmoReadout"),
              std::to_string(Constants.bulletsLeft) + "/" + std::to_string(Constants.totalAmmo));
}

// Shown to a player who has cleared no level yet, with the level's own objective; it goes after
// its seconds or at the first kill, and never shows once a level is cleared.
TEST_F(HudLayoutTest, TheFirstLevelHintShowsTheObjectiveAndKeysThenGetsOutOfTheWay) {
    const auto hint = [] { return Any("FirstLevelHint"); };
    const auto shown = [hint] { return hint() && hint()->activeInHierarchy(); };

    engine::InputSystem::Current().bindings().Bind(engine::InputAction::MoveForward, engine::KeyCode::Z);
    LoadMission("DreamLand", 2);
    engine.RunFor(1.0);
    ASSERT_TRUE(shown());
    EXPECT_EQ(TextOf("Objective"), "Kill " + std::to_string(Constants.totalEnemies) + " soldiers");
    EXPECT_EQ(TextOf("Keys").rfind("ZASD move", 0), 0u) << TextOf("Keys");
    EXPECT_NE(TextOf("Keys").find("Esc pause"), std::string::npos) << TextOf("Keys");
    engine.RunFor(FirstLevelHint::kShownSeconds + FirstLevelHint::kFadeSeconds - 1.0 - 0.5);
    EXPECT_TRUE(shown()) << "fading";
    engine.RunFor(1.0);
    EXPECT_FALSE(shown());

    LoadMission("DreamLand", 2);
    engine.RunFor(1.0);
    ++Constants.enemiesKilled;
    engine.RunFor(FirstLevelHint::kFadeSeconds + 0.1);
    EXPECT_FALSE(shown()) << "the first kill sends it away";

    engine::SceneManager::LoadScene("Survival");
    engine.RunFor(1.0);
    ASSERT_TRUE(shown());
    EXPECT_EQ(TextOf("Objective"), "Survive the waves");

    engine::Prefs().SetInt(Keys::UnlockedLevelsM(2), 2);  // a level of the second mode cleared
    LoadMission("DreamLand", 2);
    engine.RunFor(1.0);
    EXPECT_FALSE(shown());
}

}  // namespace
