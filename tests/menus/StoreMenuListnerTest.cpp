/*
 * Drives the store overlay through opening, panel switching, free rewards and closing, with fresh
 * preferences. Open builds the overlay by hand and runs one frame to start it, so the stored gold,
 * the chosen panel number and the time scale have to be set before that call. Results are read
 * from the panels' active flags, the gold text, the stored totals and the started sounds, which
 * TakeSounds empties as it reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/AudioManager.h"
#include "menus/StoreMenuListner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "support/FreshConstants.h"
#include "support/Recorded.h"

namespace {

constexpr double kFrame = 0.05;
constexpr int kPanels = 3;

// The store overlay as its template lays it out: three panels and the gold text.
class StoreMenuListnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        std::vector<Sound> table;
        // Sound and clip share a name, so the clip names that TakeSounds returns can be compared
        // with the names of the sounds.
        for (const char* name : {"itemselectbtn", "backbtn"}) {
            Sound sound;
            sound.name = name;
            sound.clip = engine::AudioClip::Create(name, 0.01f);
            table.push_back(sound);
        }
        // Has to exist before Open, since opening the store already plays a sound.
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>(std::move(table));
    }

    StoreMenuListner& Open() {
        engine::GameObject* root = engine::GameObject::Create("StoreMenu");
        root->SetTag(std::string(StoreMenuListner::kTag));
        store = root->AddComponent<StoreMenuListner>();
        // The text and the panels are attached before the Step below, because after that one frame
        // the balance and the chosen panel must already show.
        store->cashGold = engine::GameObject::Create("Gold", &root->transform())->AddComponent<engine::Text>();
        for (int p = 0; p < kPanels; ++p)
            store->panel.emplace_back(engine::GameObject::Create("Panel " + std::to_string(p), &root->transform()));
        engine.Step(kFrame);
        return *store;
    }

    std::vector<bool> PanelsShown() const {
        std::vector<bool> shown;
        for (const auto& each : store->panel) shown.push_back(each->activeSelf());
        return shown;
    }
    static std::vector<std::string> TakeSounds() {
        std::vector<std::string> names = test::ClipsStarted();
        // Cleared after the names are copied, so a call returns just the sounds started since the
        // previous one.
        engine::AudioSystem::Current().ClearStarted();
        return names;
    }

    engine::Engine engine{engine::EngineSettings{.frameSeconds = kFrame}};
    StoreMenuListner* store = nullptr;
};

TEST_F(StoreMenuListnerTest, OpensOnTheChosenPanelWithTheGoldBalanceAndSwitchesPanels) {
    engine::Prefs().SetInt(Keys::TotalGold, 1250);
    // Panel numbers count from 0, so 1 picks the middle of the three.
    Constants.storePanelNumber = 1;
    StoreMenuListner& s = Open();
    EXPECT_EQ(StoreMenuListner::Instance, &s);
    EXPECT_EQ(s.cashGold->text, "1250");
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"itemselectbtn"});

    s.ShowPanel(2);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, true}));
    // kPanels is 3, one past the last index: the current panel is hidden and none takes its place.
    s.ShowPanel(kPanels);  // no such panel
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, false}));
}

TEST_F(StoreMenuListnerTest, EveryFreeRewardPaysTwoHundredGold) {
    engine::Prefs().SetInt(Keys::TotalGold, 100);
    StoreMenuListner& s = Open();
    // 100 plus three times 200 gives 700. The grenade and medkit calls pay gold too and leave
    // their own totals at 0.
    s.FreeGoldReward();
    s.FreeGrenadeReward();
    s.FreeMedkitReward();
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold, 0), 700);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGrenades, 0), 0);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalMedkits, 0), 0);
    EXPECT_EQ(s.cashGold->text, "700");

    // Written straight to the preferences, past the menu, so it is UpdateCashStatus that has to
    // bring the text up to date.
    engine::Prefs().SetInt(Keys::TotalGold, 40);
    StoreMenuListner::Instance->UpdateCashStatus();
    EXPECT_EQ(s.cashGold->text, "40");
}

// Over a menu the game runs at 1; over the pause screen or a failed level it stays frozen.
TEST_F(StoreMenuListnerTest, ClosingGivesBackTheTimeScaleOfTheScreenBelow) {
    for (const float below : {1.0f, 0.0001f, 0.0f}) {
        // Set before Open, as the scale found on opening is the one Close must give back.
        engine::Time::SetTimeScale(below);
        StoreMenuListner& s = Open();
        engine::Time::SetTimeScale(1.0f);  // a menu in between may have set it
        // Drops the opening sound, leaving the closing one alone in the comparison.
        TakeSounds();
        s.Close();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), below);
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"backbtn"});
        // One frame completes the removal, even at scale 0, so the next round starts without the
        // old store.
        engine.Step(kFrame);
        EXPECT_FALSE(StoreMenuListner::Instance) << below;
    }
}

}  // namespace
