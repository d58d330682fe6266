/*
 * Gives each menu test a ready world and the helpers to drive and observe it. SetUp puts fresh
 * global state in place first, then the audio manager and the scene, and registers the screen
 * templates last. Instantiating a template path goes through a wrapper that raises that path's
 * count in builds and then calls the builder, which creates the root, attaches the component and
 * fills in its fields. The open helpers run one frame after that, so the screen's own opening
 * finds its fields set. Counts, scene counts and the message pointer live in the fixture, and the
 * registered callbacks write to them through this.
 */
#pragma once
// The menus' surroundings: a headless engine on 0.1 s frames with a fresh profile, the audio
// manager with the menus' sounds, the "MainMenu" scene, and stand-in templates for the menu
// screens. The main menu and level selection stand-ins carry their real components with the
// elements those need; every other screen is an empty root. Each template counts its builds.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/AudioManager.h"
#include "menus/LevelSelectionListener.h"
#include "menus/MainMenuListener.h"
#include "menus/ModeSelectionListner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/ui/Canvas.h"
#include "profile/ProfileKeys.h"
#include "support/FreshConstants.h"
#include "support/Recorded.h"

class MenuFlowFixture : public ::testing::Test {
protected:
    // All waiting in the tests is measured in this frame, and the open helpers use up one, so a
    // screen is already 0.1 s old when a test gets it.
    static constexpr double kFrame = 0.1;
    // Level buttons per mode in the stand-in; enough to show the next-mode threshold.
    static constexpr int kButtonsPerMode = 8;
    static constexpr int kCoversPerMode = 2;

    void SetUp() override {
        // Constants is global and would carry values over from the test before, so it is reset
        // ahead of everything that could read it.
        test::ResetConstants();
        // Each test starts with an empty store held in memory, so no key is found unless the test
        // or the code under test wrote it.
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        CreateAudioManager();
        RegisterScenes({"MainMenu"});
        engine::SceneManager::LoadScene("MainMenu");
        // A scene is entered at the next frame, so without this step the tests would begin before
        // "MainMenu" is the active scene.
        engine.Step(kFrame);
        RegisterTemplate("Menus/MainMenu", [this] { return BuildMainMenu(); });
        RegisterTemplate("Menus/LevelSelection", [this] { return BuildLevelSelection(); });
        // Both paths build the same screen but are counted apart, so a test can tell which of the
        // two an opener asked for.
        RegisterTemplate("Menus/LevelSelectionMenu", [this] { return BuildLevelSelection(); });
        RegisterTemplate("Menus/ModeSelectionMenu", [] {
            engine::GameObject* root = engine::GameObject::Create("ModeSelectionMenu");
            root->SetTag(std::string(ModeSelectionListner::kTag));
            root->AddComponent<ModeSelectionListner>();
            return root;
        });
        for (const char* path : {"Menus/ChallengePanel", "Menus/Inventory", "Menus/StoreMenu", "Menus/SettingsMenu",
                                 "Menus/PrivacyPolicy"}) {
            // The path is captured by value because the callback outlives the loop variable. The
            // pointer itself stays good, as it refers to a string literal.
            RegisterTemplate(path, [path] { return engine::GameObject::Create(path); });
        }
    }

    // Scenes in build order; each counts its builds and is entered at the next frame.
    void RegisterScenes(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // The name is copied into the callback, which may run long after the vector passed in
            // has gone.
            engine::SceneManager::Register(name, [this, name] { ++sceneBuilds[name]; });
        }
    }

    // A screen as its opener creates it, opened by one frame.
    MainMenuListener& OpenMainMenu() {
        engine::Resources::Instantiate("Menus/MainMenu");
        engine.Step(kFrame);
        // Instance must be set by the end of that frame, as it is dereferenced unchecked. The
        // reference dies with the menu, so do not hold it across a step that replaces the screen.
        return *MainMenuListener::Instance;
    }
    LevelSelectionListener& OpenLevelSelection() {
        engine::Resources::Instantiate("Menus/LevelSelection");
        engine.Step(kFrame);
        return *LevelSelectionListener::Instance;
    }

    static void SetUnlocked(int mode, int unlocked) { engine::Prefs().SetInt(Keys::UnlockedLevelsM(mode), unlocked); }
    // A level profile that already exists, with these unlocked counts for modes 1 to 5.
    static void StoreLevelProfile(const std::array<int, 5>& unlocked) {
        for (int mode = 1; mode <= 5; ++mode) {
            SetUnlocked(mode, unlocked[static_cast<std::size_t>(mode - 1)]);
            // The current level is stored beside the unlocked count for each mode, so that both
            // keys of the profile are present.
            engine::Prefs().SetInt(Keys::CurrentLevelM(mode), 1);
        }
    }

    static std::vector<std::string> Events() { return test::EventNames(); }
    // MakeSound names each clip after its sound with "-clip" added, and starts are looked up by
    // clip: "playbtn" becomes "playbtn-clip". Change both places together.
    static int Starts(const std::string& sound) { return test::StartsOf(sound + "-clip"); }
    static const Sound& SoundCalled(std::string_view name) {
        for (const Sound& sound : AudioManager::Instance->sounds) {
            if (sound.name == name) return sound;
        }
        // Throwing makes a misspelt sound name fail the test, where a quiet default could pass for
        // a sound that is not playing.
        throw std::runtime_error("no sound " + std::string(name));
    }
    static bool Playing(std::string_view name) { return SoundCalled(name).source->isPlaying(); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

    // The member shares its name with the namespace, which works because a name before :: is
    // looked up only among namespaces, types and templates. So engine::Prefs() means the namespace
    // and engine.Step() this object.
    engine::Engine engine{engine::EngineSettings{.frameSeconds = kFrame}};
    // Reading with [] adds a missing path with the value 0, so a screen that was never built
    // compares equal to 0.
    std::map<std::string, int> builds;
    std::map<std::string, int> sceneBuilds;
    // Points into the main menu built last and is null before the first build. The text belongs to
    // that menu and must not be used once the menu is gone.
    engine::Text* mainMenuMessage = nullptr;

private:
    void RegisterTemplate(std::string path, std::function<engine::GameObject*()> build) {
        // The path and the builder are copied into the callback, as both parameters end with this
        // call.
        engine::Resources::Register(path, [this, path, build] {
            ++builds[path];
            return build();
        });
    }

    static engine::Text* AddText(engine::GameObject& parent, std::string name) {
        return engine::GameObject::Create(std::move(name), &parent.transform())->AddComponent<engine::Text>();
    }
    static engine::GameObject* AddChild(engine::GameObject& parent, std::string name, bool active = true) {
        engine::GameObject* child = engine::GameObject::Create(std::move(name), &parent.transform());
        child->SetActive(active);
        return child;
    }

    engine::GameObject* BuildMainMenu() {
        engine::GameObject* root = engine::GameObject::Create("MainMenu");
        root->SetTag(std::string(MainMenuListener::kTag));
        auto* menu = root->AddComponent<MainMenuListener>();
        menu->can = root->AddComponent<engine::Canvas>();
        menu->totalGold = AddText(*root, "Gold");
        menu->totalGems = AddText(*root, "Gems");
        menu->progressText = AddText(*root, "Progress");
        menu->nameDisplayText = AddText(*root, "Name");
        menu->progressFillbar = AddChild(*root, "ProgressBar")->AddComponent<engine::Image>();
        // The bar starts full, so a menu that fails to reset it cannot pass the filling test.
        menu->progressFillbar->SetFillAmount(1.0f);
        // The panel starts hidden, so finding it active proves that a message opened it.
        menu->nameDialoguePanel = AddChild(*root, "DialoguePanel", false);
        mainMenuMessage = AddText(*menu->nameDialoguePanel, "Message");
        return root;
    }

    // Mode n's lists, filled into the record's fields of mode n.
    struct ModeParts {
        Modes::Buttons buttons;
        Modes::Objects overlays;
        Modes::Objects covers;
        Modes::Texts texts;
        Modes::Bars bars;
    };
    // Each array lists one kind of field as pointers to members in mode order, so mode n is found
    // at index n - 1. The mode must lie between 1 and 5, as the index is not checked.
    static void Assign(Modes& modes, int mode, ModeParts parts) {
        static constexpr std::array buttons{&Modes::levelsButtonsMode1, &Modes::levelsButtonsMode2,
                                            &Modes::levelsButtonsMode3, &Modes::levelsButtonsMode4,
                                            &Modes::levelsButtonsMode5};
        static constexpr std::array overlays{&Modes::lockArrayM1, &Modes::lockArrayM2, &Modes::lockArrayM3,
                                             &Modes::lockArrayM4, &Modes::lockArrayM5};
        static constexpr std::array texts{&Modes::progressTextM1, &Modes::progressTextM2, &Modes::progressTextM3,
                                          &Modes::progressTextM4, &Modes::progressTextM5};
        static constexpr std::array bars{&Modes::progressFillbarM1, &Modes::progressFillbarM2,
                                         &Modes::progressFillbarM3, &Modes::progressFillbarM4,
                                         &Modes::progressFillbarM5};
        static constexpr std::array covers{&Modes::mode2Lock, &Modes::mode3Lock, &Modes::mode4Lock, &Modes::mode5Lock};
        const auto slot = static_cast<std::size_t>(mode - 1);
        modes.*buttons[slot] = std::move(parts.buttons);
        modes.*overlays[slot] = std::move(parts.overlays);
        modes.*texts[slot] = std::move(parts.texts);
        modes.*bars[slot] = std::move(parts.bars);
        // The covers of mode n go to the lock of mode n + 1: mode 1 uses index 0, which is
        // mode2Lock. Mode 5 has index 4, past the four entries, and is skipped.
        if (slot < covers.size()) modes.*covers[slot] = std::move(parts.covers);
    }

    // Buttons with an image and their two looks, every look, overlay and cover shown as a
    // template leaves them, the bars full.
    static ModeParts BuildMode(engine::GameObject& root, int mode) {
        ModeParts parts;
        engine::GameObject* tab = AddChild(root, "Mode" + std::to_string(mode));
        for (int i = 0; i < kButtonsPerMode; ++i) {
            engine::GameObject* button = AddChild(*tab, "Level" + std::to_string(i + 1));
            button->AddComponent<engine::Image>();
            parts.buttons.emplace_back(button->AddComponent<engine::Button>());
            // The two looks are children of the button, with Unlocked first, while the lock
            // overlay is the button's sibling on the tab.
            AddChild(*button, "Unlocked");
            AddChild(*button, "Locked");
            parts.overlays.emplace_back(AddChild(*tab, "Lock" + std::to_string(i + 1)));
        }
        // Mode 5 has no following mode to cover, so its list stays empty, in line with the four
        // cover fields in Assign.
        for (int c = 0; c < kCoversPerMode && mode < 5; ++c) parts.covers.emplace_back(AddChild(root, "Cover"));
        parts.texts.emplace_back(AddText(*tab, "Progress"));
        parts.bars.emplace_back(AddChild(*tab, "Bar")->AddComponent<engine::Image>());
        return parts;
    }

    engine::GameObject* BuildLevelSelection() {
        engine::GameObject* root = engine::GameObject::Create("LevelSelection");
        // The mode menu is found under this same tag, so a lookup by tag does not tell the two
        // screens apart; a lookup by component type does.
        root->SetTag("ModeMenu");
        auto* screen = root->AddComponent<LevelSelectionListener>();
        screen->totalGold = AddText(*root, "Gold");
        screen->loadingPanel = AddChild(*root, "Loading", false);
        for (int mode = 1; mode <= 5; ++mode) Assign(screen->levelButtons, mode, BuildMode(*root, mode));
        return root;
    }

    static Sound MakeSound(std::string name, float seconds, bool loop) {
        Sound sound;
        // The clip's name has to be made before the next line moves the name away, or it would be
        // built from a moved-from string.
        sound.clip = engine::AudioClip::Create(name + "-clip", seconds);
        sound.name = std::move(name);
        // This differs from the full volume that the main menu sets for its music, so the change
        // can be seen.
        sound.volume = 0.4f;
        sound.loop = loop;
        return sound;
    }
    static void CreateAudioManager() {
        // The two music tracks loop and keep playing until stopped, while the button sounds end
        // after 0.3 s. "backbtn" and "back" are separate entries, and a start of one does not
        // count for the other.
        std::vector<Sound> table{MakeSound("mainmenu", 30.0f, true), MakeSound("gameplaybg", 30.0f, true),
                                 MakeSound("playbtn", 0.3f, false),  MakeSound("selectbtn", 0.3f, false),
                                 MakeSound("backbtn", 0.3f, false),  MakeSound("back", 0.3f, false)};
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>(std::move(table));
    }
};
