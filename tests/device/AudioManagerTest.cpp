/*
 * Drives an AudioManager built from a three-sound table and checks what reaches the engine. A call
 * by name selects an entry in the manager's sounds, and that entry's AudioSource does the playing,
 * so the tests read the sources and the audio system's record of started clips. Further tests
 * cover a second manager, scene loads, and the analytics events for pausing and quitting.
 * Constants and the preference store outlive a single test, so both are reset for each one, while
 * engine and manager are built anew with the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AnalyticsClient.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "support/FreshConstants.h"
#include "support/Recorded.h"

using engine::AudioClip;
using engine::AudioSystem;
using engine::GameObject;

namespace {

// The clip's name is built before the string is moved from; swapping those lines could leave it
// without its prefix. The "-clip" ending is what StartsOf is asked for, and 30 seconds outlasts
// every run in these tests, so no clip ends by itself.
Sound MakeSound(std::string name, float volume, bool loop) {
    Sound sound;
    sound.clip = AudioClip::Create(name + "-clip", 30.0f);
    sound.name = std::move(name);
    sound.volume = volume;
    sound.loop = loop;
    return sound;
}

// The order matters, as SourceOf takes a position in this table: 0 is "mainmenu" and 1 is
// "gameplaybg". The three volumes differ, so a source given another row's settings is noticed.
std::vector<Sound> MenuTable() {
    return {MakeSound("mainmenu", 0.6f, true), MakeSound("gameplaybg", 0.8f, true),
            MakeSound("selectbtn", 1.0f, false)};
}

AudioManager* CreateManager(std::vector<Sound> table) {
    return GameObject::Create("AudioManager")->AddComponent<AudioManager>(std::move(table));
}

using test::EventNames;
using test::StartsOf;

class AudioManagerTest : public ::testing::Test {
protected:
    // GoogleTest calls this after the fixture's members are built, so the manager already exists
    // when the reset happens.
    void SetUp() override {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    }

    engine::AudioSource& SourceOf(std::size_t index) const { return *manager->sounds[index].source; }

    // Must stay declared before manager: members are initialised in order of declaration, and the
    // manager's GameObject needs a running engine.
    engine::Engine engine;
    AudioManager* manager = CreateManager(MenuTable());
};

TEST_F(AudioManagerTest, EachSoundGetsItsOwnSourceWithTheTableSettings) {
    EXPECT_EQ(AudioManager::Instance, manager);
    ASSERT_EQ(manager->gameObject().GetComponents<engine::AudioSource>().size(), 3u);
    for (std::size_t i = 0; i < manager->sounds.size(); ++i) {
        const Sound& sound = manager->sounds[i];
        ASSERT_TRUE(sound.source) << sound.name;
        EXPECT_EQ(&sound.source->gameObject(), &manager->gameObject());
        EXPECT_EQ(sound.source->clip, sound.clip);
        EXPECT_FLOAT_EQ(sound.source->volume, sound.volume);
        EXPECT_EQ(sound.source->loop, sound.loop);
        EXPECT_FALSE(sound.source->isPlaying()) << "nothing plays until asked";
    }
}

TEST_F(AudioManagerTest, PlayingAPlayingTrackKeepsItGoingAndStopThenPlayRestartsIt) {
    manager->Play("gameplaybg");
    engine.RunFor(1.0);
    manager->Play("gameplaybg");
    engine.RunFor(0.5);
    EXPECT_TRUE(SourceOf(1).isPlaying());
    // 1.0 s before the second Play and 0.5 s after it make 1.5 s; a restart would have left the
    // position near 0.5 s.
    EXPECT_NEAR(SourceOf(1).time(), 1.5f, 0.02f) << "the second Play did not restart the track";
    EXPECT_EQ(StartsOf("gameplaybg-clip"), 1);

    manager->Stop("gameplaybg");
    EXPECT_FALSE(SourceOf(1).isPlaying());
    manager->Play("gameplaybg");
    EXPECT_FLOAT_EQ(SourceOf(1).time(), 0.0f);
    EXPECT_EQ(StartsOf("gameplaybg-clip"), 2);
    EXPECT_EQ(StartsOf("mainmenu-clip"), 0) << "only the named sound plays";
}

TEST_F(AudioManagerTest, MasterVolumeOverwritesEverySourceButNotTheTable) {
    manager->SetMasterVolume(0.5f);
    manager->Play("mainmenu");
    manager->Play("selectbtn");
    // The table gives these two sounds 0.6 and 1.0, so a Play that applied the table's volume
    // again would show up here.
    for (const auto& play : AudioSystem::Current().started()) EXPECT_FLOAT_EQ(play.volume, 0.5f) << play.clip;
    EXPECT_FLOAT_EQ(manager->sounds[0].volume, 0.6f);

    manager->SetBgMusicVolume("mainmenu", 1.0f);
    EXPECT_FLOAT_EQ(SourceOf(0).volume, 1.0f);
    EXPECT_FLOAT_EQ(SourceOf(1).volume, 0.5f);
}

TEST_F(AudioManagerTest, AnUnknownNameIsALoggedErrorAndChangesNothing) {
    manager->Play("mainmenu");
    engine.RunFor(0.5);
    // "MainMenu" differs from the table's "mainmenu" in case alone, which pins the lookup as
    // case-sensitive.
    for (const std::string name : {"MainMenu", "taunt01", ""}) {
        engine::LogCapture log;
        manager->Play(name);
        manager->Stop(name);
        manager->SetBgMusicVolume(name, 0.0f);
        // Play, Stop and SetBgMusicVolume each log the error once, which makes 3 for a name.
        EXPECT_EQ(log.Count("error: AudioManager: there is no sound called '" + name + "'"), 3) << name;
    }
    EXPECT_EQ(AudioSystem::Current().started().size(), 1u);
    EXPECT_TRUE(SourceOf(0).isPlaying());
    EXPECT_FLOAT_EQ(SourceOf(0).volume, 0.6f);
}

TEST_F(AudioManagerTest, OfTwoSoundsWithOneNameOnlyTheFirstIsEverUsed) {
    std::vector<Sound> table = {MakeSound("levelfail", 0.7f, false), MakeSound("levelfail", 0.9f, false)};
    // Its own clip name lets starts of the second entry be counted apart from those of the first.
    table[1].clip = AudioClip::Create("second-levelfail", 3.0f);
    engine::Object::Destroy(&manager->gameObject());  // make room for a manager with this table
    // The step lets the destruction take effect before the replacement is made; a manager created
    // while the first still stood would destroy itself. From here on the fixture's manager pointer
    // is dead, so SourceOf must not be used in this test.
    engine.Step(0.02);
    AudioManager* duplicates = CreateManager(std::move(table));
    const engine::AudioSource& first = *duplicates->sounds[0].source;
    const engine::AudioSource& second = *duplicates->sounds[1].source;

    duplicates->Play("levelfail");
    duplicates->SetBgMusicVolume("levelfail", 0.2f);
    EXPECT_TRUE(first.isPlaying());
    EXPECT_FLOAT_EQ(first.volume, 0.2f);
    EXPECT_FALSE(second.isPlaying());
    EXPECT_FLOAT_EQ(second.volume, 0.9f);
    EXPECT_EQ(StartsOf("second-levelfail"), 0);

    duplicates->Stop("levelfail");
    EXPECT_FALSE(first.isPlaying());
}

TEST_F(AudioManagerTest, ALaterManagerDestroysItselfAndTheFirstCarriesItsMusicAcrossLoads) {
    engine::SceneManager::Register("MainMenu", [] {});
    // Loading this scene creates a rival manager whose table also holds "mainmenu", so a takeover
    // or a restart of the music would show in the checks below.
    engine::SceneManager::Register("DreamLand", [] {
        CreateManager({MakeSound("onlyInSecond", 1.0f, false), MakeSound("mainmenu", 1.0f, true)});
    });
    const engine::Ref<AudioManager> first(manager);
    first->Play("mainmenu");
    engine::SceneManager::LoadScene("MainMenu");
    engine.RunFor(1.0);
    engine::SceneManager::LoadScene("DreamLand");
    engine.RunFor(1.0);

    ASSERT_TRUE(first) << "the first manager outlives both loads";
    EXPECT_EQ(AudioManager::Instance, first);
    EXPECT_EQ(first->gameObject().scene().name, "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::FindObjectsOfType<AudioManager>().size(), 1u) << "the later copy is gone";
    // One second after each of the two loads adds up to 2 s on the same source.
    EXPECT_NEAR(SourceOf(0).time(), 2.0f, 0.05f) << "the menu music played on through both loads";

    engine::LogCapture log;
    // The rival's table is not merged into the survivor's, so a sound that only the rival had
    // stays unknown.
    AudioManager::Instance->Play("onlyInSecond");
    EXPECT_TRUE(log.Contains("no sound called 'onlyInSecond'"));
    EXPECT_EQ(StartsOf("mainmenu-clip"), 1);
    EXPECT_EQ(StartsOf("onlyInSecond-clip"), 0);
}

// One row of the focus test: the state before the pause or resume, and the one event name it must
// log. An empty storedLevel leaves the preference unset.
struct FocusCase {
    bool inLevel;
    int mode;
    std::optional<int> storedLevel;
    const char* panel;
    bool paused;
    const char* event;
};

// An unset level is reported as 0 and a negative one unchanged, so a stored -3 ends the name in
// "LevelNum_-3". Outside a level the stored 7 is ignored and the panel's name is used.
TEST_F(AudioManagerTest, PauseAndResumeLogTheFocusEventOfTheLevelOrTheLastMenuPanel) {
    const FocusCase cases[] = {
        {true, 2, std::nullopt, "MainMenu", true, "FocusTrue_Level__ModeNum_2_LevelNum_0"},
        {true, 2, std::nullopt, "MainMenu", false, "FocusFalse__ModeNum_2_LevelNum_0"},
        {true, 3, 7, "LevelSelection", true, "FocusTrue_Level__ModeNum_3_LevelNum_7"},
        {true, 5, -3, "LevelSelection", false, "FocusFalse__ModeNum_5_LevelNum_-3"},
        {false, 0, 7, "Inventory", true, "FocusTrue_Menu_Inventory"},
        {false, 0, 7, "Inventory", false, "FocusFalse_Menu_Inventory"},
        // Survival never sets the in-level flag: the last menu panel is named.
        {false, 4, std::nullopt, "LevelSelection", true, "FocusTrue_Menu_LevelSelection"},
        {false, 4, std::nullopt, "LevelClearMenu", false, "FocusFalse_Menu_LevelClearMenu"},
    };
    manager->Play("gameplaybg");
    for (const FocusCase& c : cases) {
        // A new store for each row keeps a level stored by one row from leaking into the next.
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        if (c.storedLevel) engine::Prefs().SetInt(Keys::CurrentLevel, *c.storedLevel);
        Constants.isInLevelAnalytic = c.inLevel;
        Constants.selectedMode = c.mode;
        Constants.currentMenuPanel = c.panel;
        // Events pile up over the rows, so the count taken here shows that each change adds
        // exactly one.
        const std::size_t before = EventNames().size();
        engine.SetApplicationPaused(c.paused);
        const auto names = EventNames();
        ASSERT_EQ(names.size(), before + 1) << c.event;
        EXPECT_EQ(names.back(), c.event);
    }
    EXPECT_TRUE(SourceOf(1).isPlaying()) << "pausing the application leaves the music alone";
}

TEST_F(AudioManagerTest, OnlyTheSurvivingManagerReportsPauseAndQuit) {
    CreateManager(MenuTable());
    // The pause comes with no step after the second manager's creation, so that manager must
    // already be silent in the frame it was made; otherwise the event would be logged twice.
    engine.SetApplicationPaused(true);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"FocusTrue_Menu_MainMenu"}));

    engine::Application::Quit();
    engine.Step(0.02);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"FocusTrue_Menu_MainMenu", "ApplicationExited"}));
}

}  // namespace
