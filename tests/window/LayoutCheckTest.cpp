// The layout check: every screen and HUD of the game opened in a window of each of the sizes a
// player has, checked by LayoutRules, with a picture of each under look/layout/ in the build
// folder (SCREEN-WxH.png). The screens are every interface resource under "Menus/" (opened over
// the main menu, as the menus do, each tab button of it pressed in turn), the challenges after a
// name is stored, and in the levels the mission, mounted-gun and survival HUDs, the pause screen,
// the in-game menu and the fail and clear screens as their sequences show them, and the mission
// HUD in a fight with every combat cue showing. Every fault the
// check finds fails the test, named once, on the first screen that shows it.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "combat/MountedGunScript.h"
#include "combat/SpawnManagerLevels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/window/PngFile.h"
#include "platform/world/DamageArray.h"
#include "platform/world/HitZone.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "profile/ModeTable.h"
#include "session/GameManager.h"
#include "window/LayoutRules.h"
#include "window/WindowFixture.h"

namespace {

using engine::GameObject;

// The buttons that switch a screen between tabs: each is pressed and the screen checked again.
constexpr std::string_view kTabButtons[] = {"BtnSelectMode", "BtnShowPanel", "Tab"};
constexpr double kSequenceSeconds = 6.0;  // longer than the fail and clear sequences' waits
constexpr int kPlainLevel = 5;            // a mission level without an opening cutscene
constexpr int kMountedGunLevel = 3;
constexpr int kFewestColours = 8;  // a picture of fewer is blank (a fade's black)

struct WindowSize {
    int width;
    int height;

    friend void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << 'x' << size.height; }
};

class LayoutCheck : public test::WindowFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    LayoutCheck() {
        settings.width = GetParam().width;
        settings.height = GetParam().height;
    }

    std::string SizeName() const { return fmt::format("{}x{}", settings.width, settings.height); }

    // Checks what the window shows as `screen` and writes its picture.
    void Look(const std::string& screen) {
        Frames(2);
        const test::LayoutRules rules(window->textFit(), window->size());
        for (test::LayoutViolation& found : rules.Check(screen)) {
            // An element's fault is named once, on the first screen that shows it.
            if (faulted_.insert(found.path + " " + found.rule).second) seen_.push_back(std::move(found));
        }
        const std::filesystem::path folder = std::filesystem::path(FPS_BUILD_FOLDER) / "look" / "layout";
        std::filesystem::create_directories(folder);
        const glm::ivec2 size = window->drawableSize();
        const std::string file = (folder / (screen + "-" + SizeName() + ".png")).string();
        const std::vector<unsigned char> picture = window->Capture();
        EXPECT_GT(DistinctColours(picture), kFewestColours) << screen << " shows a blank window";
        EXPECT_TRUE(engine::PngFile::Write(file, size.x, size.y, picture)) << file;
        screens_.insert(screen);
    }

    // Game seconds of frames without pictures, until `done`.
    bool Advance(const std::function<bool()>& done, double seconds) {
        for (double passed = 0.0; passed < seconds; passed += engine->frameSeconds()) {
            if (done()) return true;
            engine->Step(engine->frameSeconds());
        }
        return done();
    }

    static bool Press(std::string_view name, GameObject* under = nullptr) {
        GameObject* object = under != nullptr ? Find(*under, name) : GameObject::Find(std::string(name));
        auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }

    static GameObject* Find(GameObject& root, std::string_view name) {
        if (!root.activeInHierarchy()) return nullptr;
        if (root.name() == name) return &root;
        for (engine::Transform* child : root.transform().children()) {
            if (GameObject* found = Find(child->gameObject(), name)) return found;
        }
        return nullptr;
    }

    static std::string ScreenName(std::string_view path) { return std::string(path.substr(path.find('/') + 1)); }

    void Menus() {
        Load("MainMenu");
        Look("MainMenu");
        for (const std::string& path : engine::Resources::PathsUnder("Menus/")) {
            if (path == "Menus/MainMenu") continue;
            Load("MainMenu");
            GameObject* screen = engine::Resources::Instantiate(path);
            ASSERT_NE(screen, nullptr) << path;
            ReplaceOrCover(*screen);
            Look(ScreenName(path));
            Tabs(*screen, ScreenName(path));
        }
    }

    // A screen drawn at the main menu's order takes its place, as the menus hand over; one drawn
    // above it opens over it (a panel, the store).
    static void ReplaceOrCover(const GameObject& screen) {
        GameObject* menu = GameObject::Find("MainMenu");
        const auto* menuCanvas = menu != nullptr ? menu->GetComponent<engine::Canvas>() : nullptr;
        const auto* canvas = screen.GetComponent<engine::Canvas>();
        if (menuCanvas != nullptr && canvas != nullptr && canvas->sortingOrder == menuCanvas->sortingOrder) {
            engine::Object::Destroy(menu);
        }
    }

    void Tabs(GameObject& screen, const std::string& name) {
        std::vector<std::string> tabs;
        ForEachButton(screen, [&tabs](const GameObject& button) {
            for (std::string_view prefix : kTabButtons) {
                if (button.name().starts_with(prefix)) tabs.push_back(button.name());
            }
        });
        for (const std::string& tab : tabs) {
            if (Press(tab, &screen)) Look(name + "-" + tab);
        }
    }

    static void ForEachButton(const GameObject& root, const std::function<void(const GameObject&)>& visit) {
        if (root.GetComponent<engine::Button>() != nullptr) visit(root);
        for (const engine::Transform* child : root.transform().children()) ForEachButton(child->gameObject(), visit);
    }

    void NamedChallenges() {
        Load("MainMenu");
        GameObject* screen = engine::Resources::Instantiate("Menus/ChallengePanel");
        ASSERT_NE(screen, nullptr);
        Frames(1);
        GameObject* field = Find(*screen, "NameInput");
        ASSERT_NE(field, nullptr);
        field->GetComponent<engine::InputField>()->SetText("Ada");
        ASSERT_TRUE(Press("BtnStoreName", screen));
        Look("ChallengePanel-Named");
    }

    // Loads a level and waits for its HUD, skipping an opening cutscene as a player would.
    bool InLevel(const std::string& scene, int level) {
        Load(scene, level);
        const auto hudOrSkip = [] {
            return GameObject::Find("BtnPause") != nullptr || GameObject::Find("BtnSkipCutScene") != nullptr;
        };
        if (!Advance(hudOrSkip, kSequenceSeconds)) return false;
        Press("BtnSkipCutScene");
        return Advance([] { return GameObject::Find("BtnPause") != nullptr; }, kSequenceSeconds) && FadedIn();
    }

    // Game time until the level's fade panel has cleared.
    bool FadedIn() {
        return Advance(
            [] {
                const GameObject* fade = GameObject::Find("Fade Panel");
                const auto* panel = fade != nullptr ? fade->GetComponent<engine::Image>() : nullptr;
                return panel == nullptr || !panel->isActiveAndEnabled() || panel->color.a <= 0.0f;
            },
            kSequenceSeconds);
    }

    void MissionScreens() {
        const std::string scene(*ModeTable::LevelSceneOf(1));
        ASSERT_TRUE(InLevel(scene, kPlainLevel));
        Look("Hud-Mission");
        engine::InputSystem::Current().TapKey(engine::KeyCode::Tab);
        ASSERT_TRUE(Advance([] { return GameObject::Find("InGameMenu") != nullptr; }, 1.0));
        Look("Level-InGameMenu");
        ASSERT_TRUE(Press("BtnResume", GameObject::Find("InGameMenu")));
        ASSERT_TRUE(Advance([] { return GameObject::Find("InGameMenu") == nullptr; }, 1.0));
        ASSERT_TRUE(Press("BtnPause"));
        Look("Level-LevelPauseMenu");
        ASSERT_TRUE(Press("BtnResume", GameObject::Find("LevelPauseMenu")));
        EndSequence(&GameManager::LevelFail, "LevelFailMenu");
        ASSERT_TRUE(InLevel(scene, kPlainLevel));
        EndSequence(&GameManager::LevelClear, "LevelCLearMenu");
    }

    void EndSequence(engine::Routine (GameManager::*sequence)(), const char* screen) {
        GameManager* manager = GameManager::Instance.Get();
        ASSERT_NE(manager, nullptr);
        manager->StartCoroutine((manager->*sequence)());
        ASSERT_TRUE(Advance([screen] { return GameObject::Find(screen) != nullptr; }, kSequenceSeconds)) << screen;
        Look(std::string("Level-") + screen);
    }

    void MountedGunHud() {
        Load(std::string(*ModeTable::LevelSceneOf(1)), kMountedGunLevel);
        const auto mounted = [] { return GameObject::Find("BtnUnMount") != nullptr; };
        ASSERT_TRUE(Advance([] { return GameObject::Find("BtnSkipCutScene") != nullptr; }, kSequenceSeconds));
        Press("BtnSkipCutScene");
        Advance(mounted, 1.0);
        if (!mounted()) {
            // Walks the player into the gun's zone.
            const auto guns = GameObject::FindObjectsOfType<MountedGunScript>();
            ASSERT_FALSE(guns.empty());
            GameObject* player = GameObject::FindWithTag(std::string(engine::WorldTags::kPlayer));
            ASSERT_NE(player, nullptr);
            engine::Collider* body = player->GetComponent<engine::Collider>();
            ASSERT_NE(body, nullptr);
            guns.front()->OnTriggerEnter(*body);
        }
        ASSERT_TRUE(Advance(mounted, kSequenceSeconds));
        ASSERT_TRUE(FadedIn());
        Look("Hud-MountedGun");
    }

    // Four soldiers killed by head shots fill the kill feed, a fifth close by hits the player (the
    // pain flash, an arrow) and stands on the minimap, and bullet time runs.
    void FightHud() {
        ASSERT_TRUE(InLevel(std::string(*ModeTable::LevelSceneOf(1)), kPlainLevel));
        GameObject* object = GameObject::FindWithTag(std::string(engine::WorldTags::kPlayer));
        ASSERT_NE(object, nullptr);
        auto* player = object->GetComponent<FPSPlayer>();
        player->invulnerable = true;
        const engine::Vector3 near = object->transform().position() + engine::Vector3(6.0f, 0.0f, 6.0f);
        for (int kill = 0; kill <= 4; ++kill) {
            GameObject* soldier = engine::Object::Instantiate(
                SpawnManagerLevels::Instance->ai, engine::Vector3(near.x, 0.0f, near.z), engine::kIdentityRotation);
            Frames(1);
            if (kill == 4) {
                const engine::DamageArray hit{1.0f, &soldier->transform(), false};
                object->SendMessage(engine::kApplyDamageArrayMessage, &hit);
                break;
            }
            for (engine::HitZone* zone : soldier->GetComponentsInChildren<engine::HitZone>(true)) {
                if (!zone->IsHead()) continue;
                zone->TakeDamage(engine::DamageHit{1000.0f, engine::Vector3(0.0f, 0.0f, 1.0f),
                                                   object->transform().position(), &object->transform(), true, false});
            }
        }
        if (!player->bulletTimeActive) engine::InputSystem::Current().TapAction(engine::InputAction::BulletTime);
        Look("Hud-Fight");
    }

    void SurvivalHud() {
        ASSERT_TRUE(InLevel("Survival", 1));
        Look("Hud-Survival");
    }

    // Every fault seen, as "screen, size, element, rule, rectangles".
    void Report() const {
        std::string faults;
        for (const test::LayoutViolation& found : seen_) {
            faults += fmt::format("\n  {}, {}, {}, {}, {}", found.screen, found.size, found.path, found.rule,
                                  found.rectangles);
        }
        EXPECT_TRUE(faults.empty()) << "layout faults (screen, size, element, rule, rectangles):" << faults;
    }

    std::vector<test::LayoutViolation> seen_;
    std::set<std::string> faulted_;
    std::set<std::string> screens_;
};

TEST_P(LayoutCheck, EveryScreenFitsTheWindow) {
    Menus();
    NamedChallenges();
    MissionScreens();
    MountedGunHud();
    FightHud();
    SurvivalHud();
    EXPECT_GE(screens_.size(), 25u);
    Report();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutCheck,
                         ::testing::Values(WindowSize{800, 600}, WindowSize{1280, 720}, WindowSize{1920, 1080},
                                           WindowSize{2560, 1080}, WindowSize{1280, 1024}),
                         [](const ::testing::TestParamInfo<WindowSize>& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
