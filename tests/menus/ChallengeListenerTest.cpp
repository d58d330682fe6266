/*
 * Drives the challenges screen through a hand-built copy of its object tree. Tests first write
 * achievements, marks and balances to the preferences, then call OpenScreen, which wires the
 * component and runs one frame, and then click buttons or call the screen's methods. Results are
 * read from three places: the preferences, the objects on the screen and the sounds started. The
 * preferences are therefore both input and output, and a fresh in-memory store for each test keeps
 * the cases apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "device/AudioManager.h"
#include "menus/ChallengeListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "profile/ProfileKeys.h"
#include "support/CommitRecordingStore.h"
#include "support/FreshConstants.h"
#include "support/Recorded.h"

namespace {

constexpr int kChallenges = 23;
// Used both for single steps and as the engine's own frame length, so RunFor(1.0) covers ten
// frames.
constexpr double kFrame = 0.1;

// The challenges screen as its template lays it out: a list of rows, each with three plain
// children, the collect button, the collected and pending marks, and the holders of the
// points and gold texts; every collect button is bound to its challenge.
class ChallengeListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        Sound collect;
        collect.name = "collectchallange";
        collect.clip = engine::AudioClip::Create("collectchallange-clip", 0.8f);
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>(std::vector<Sound>{collect});
        engine::Resources::Register("Menus/MainMenu", [this] {
            ++mainMenus;
            return engine::GameObject::Create("MainMenu");
        });
    }

    static engine::GameObject* Child(engine::GameObject& parent, std::string name) {
        return engine::GameObject::Create(std::move(name), &parent.transform());
    }
    static engine::Text* TextChild(engine::GameObject& parent, std::string name) {
        return Child(parent, std::move(name))->AddComponent<engine::Text>();
    }

    // Challenge 2 pays 500 gold and 20 points; challenge n otherwise 10 n gold and n points.
    Challange Row(engine::GameObject& list, int n) {
        engine::GameObject* row = Child(list, std::to_string(n));
        // These come first so that the collect button is the fourth child, followed by the two
        // marks and the two text holders. Keep this order and the names when changing the row,
        // because the screen gets nothing but the row itself.
        for (const char* part : {"Frame", "Icon", "Name"}) Child(*row, part);
        // The lambda reads `screen` when clicked, not when bound, so it acts on the screen opened
        // last.
        Child(*row, "Collect")->AddComponent<engine::Button>()->onClick.AddListener([this, n] {
            screen->CollectReward(n);
        });
        Child(*row, "Collected");
        Child(*row, "Pending");
        TextChild(*Child(*row, "Points"), "Value");
        TextChild(*Child(*row, "Gold"), "Value");
        Challange challenge;
        challenge.name = "Challenge " + std::to_string(n);
        // Only the slot is handed over. The button, marks and texts that the tests later read from
        // the entry are filled in by the screen from the row's children.
        challenge.ChallangeSlot = row;
        challenge.goldReward = n == 2 ? 500 : 10 * n;
        challenge.achievementPoint = n == 2 ? 20 : n;
        return challenge;
    }

    ChallengeListener& OpenScreen() {
        engine::GameObject* root = engine::GameObject::Create("ChallengePanel");
        screen = root->AddComponent<ChallengeListener>();
        screen->goldInGameText = TextChild(*root, "Gold");
        screen->totalcollectedAchievements = TextChild(*root, "Points");
        screen->achievedFillBar = Child(*root, "Bar")->AddComponent<engine::Image>();
        screen->NameInputPanel = Child(*root, "NameInputPanel");
        engine::GameObject* field = Child(*screen->NameInputPanel, "Field");
        nameField = field->AddComponent<engine::InputField>();
        screen->nameInputField = field;
        screen->nameDisplayText = Child(*root, "Name");
        screen->nameDisplayText->AddComponent<engine::Text>();
        screen->nameDialoguePanel = Child(*root, "Dialogue");
        message = TextChild(*screen->nameDialoguePanel, "Message");
        // Starts hidden, so a test that finds it shown knows that the screen opened it.
        screen->nameDialoguePanel->SetActive(false);
        list = Child(*root, "List");
        // The position in this vector is the challenge number. Opening reorders the rows in the
        // object tree but not here, so Entry(n) stays challenge n.
        for (int n = 0; n < kChallenges; ++n) screen->elementsChallange.push_back(Row(*list, n));
        // The first frame runs only after everything is wired; stepping earlier would let the
        // screen start without its texts and rows. This frame also moves the fill bar once, which
        // the bar cases count on.
        engine.Step(kFrame);
        return *screen;
    }

    // Reads the order of the row objects under the list, which is what the player sees, rather
    // than the order of the entries.
    std::vector<std::string> ListOrder() const {
        std::vector<std::string> names;
        for (const engine::Transform* row : list->transform().children()) names.push_back(row->gameObject().name());
        return names;
    }
    const Challange& Entry(int n) const { return screen->elementsChallange[static_cast<std::size_t>(n)]; }
    engine::Button& CollectButton(int n) const { return *Entry(n).collectRewardBtn->GetComponent<engine::Button>(); }
    const std::string& Label() const { return screen->nameDisplayText->GetComponent<engine::Text>()->text; }
    static int CollectSounds() { return test::StartsOf("collectchallange-clip"); }
    static void Achieve(int n) { engine::Prefs().SetInt(Keys::Chlng(n), 1); }
    static void MarkCollected(int n) { engine::Prefs().SetInt(Keys::Chlng_Collected(n), 1); }

    engine::Engine engine{engine::EngineSettings{.frameSeconds = kFrame}};
    ChallengeListener* screen = nullptr;
    engine::GameObject* list = nullptr;
    engine::InputField* nameField = nullptr;
    engine::Text* message = nullptr;
    int mainMenus = 0;
};

TEST_F(ChallengeListenerTest, OpeningShowsOneMarkPerRowAndMovesCollectableRowsUpAndCollectedOnesDown) {
    Achieve(2);
    Achieve(5);
    Achieve(0);
    MarkCollected(0);
    MarkCollected(7);  // collected without being achieved: still pending
    engine::Prefs().SetInt(Keys::TotalGold, 1234);
    engine::Prefs().SetInt(Keys::AchievementPoints, 40);
    OpenScreen();

    // The result matches a walk from 0 to 22 that sends a collectable row to the top and a
    // collected one to the bottom. Row 2 goes up first and row 5 then lands above it, row 0 ends
    // last, and row 7 keeps its place.
    std::vector<std::string> expected{"5", "2", "1", "3", "4"};
    for (int n = 6; n < kChallenges; ++n) expected.push_back(std::to_string(n));
    expected.push_back("0");
    EXPECT_EQ(ListOrder(), expected);
    for (int n = 0; n < kChallenges; ++n) {
        SCOPED_TRACE(n);
        const Challange& row = Entry(n);
        EXPECT_EQ(row.collectRewardBtn->activeSelf(), n == 2 || n == 5);
        EXPECT_EQ(row.collectedBtn->activeSelf(), n == 0);
        EXPECT_EQ(row.pendingBtn->activeSelf(), n != 0 && n != 2 && n != 5);
        EXPECT_EQ(row.achievementText->text, std::to_string(row.achievementPoint));
        EXPECT_EQ(row.goldText->text, std::to_string(row.goldReward));
    }
    EXPECT_EQ(screen->goldInGameText->text, "1234");
    EXPECT_EQ(screen->totalcollectedAchievements->text, "40");
    EXPECT_EQ(Label(), "Enter your name");
}

TEST_F(ChallengeListenerTest, CollectingPaysGoldAndPointsOnceAndTheBarGrowsByThePoints) {
    Achieve(2);
    engine::Prefs().SetInt(Keys::TotalGold, 1000);
    engine::Prefs().SetInt(Keys::AchievementPoints, 91);
    OpenScreen();
    // Lets the bar settle at 91 / 455 = 0.2, so that the later growth comes from the reward alone.
    engine.RunFor(1.0);
    EXPECT_NEAR(screen->achievedFillBar->fillAmount(), 91.0f / 455.0f, 1e-5f);

    EXPECT_TRUE(CollectButton(2).Click());
    EXPECT_FALSE(CollectButton(2).Click()) << "the collect button is gone after the first click";
    // 1000 + 500 gold, and below it 91 + 20 points. A second payment would show here as 2000.
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 1500);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::AchievementPoints), 111);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::Chlng_Collected(2)), 1);
    EXPECT_TRUE(Entry(2).collectedBtn->activeSelf());
    EXPECT_FALSE(Entry(2).collectRewardBtn->activeSelf());
    EXPECT_EQ(screen->goldInGameText->text, "1500");
    EXPECT_EQ(screen->totalcollectedAchievements->text, "111");
    engine.Step(kFrame);
    EXPECT_EQ(CollectSounds(), 1);
    EXPECT_NEAR(screen->achievedFillBar->fillAmount(), 111.0f / 455.0f, 1e-5f);
}

// Killed between paying and marking, the next run would pay the reward again.
TEST_F(ChallengeListenerTest, ARewardIsPaidAndMarkedCollectedTogether) {
    // Installing replaces the store made in SetUp, so it has to come before Achieve; otherwise the
    // achievement would be written to the old store.
    const test::CommitRecordingStore& store = test::CommitRecordingStore::Install();
    Achieve(2);
    OpenScreen();
    EXPECT_TRUE(CollectButton(2).Click());
    // The set is compared exactly: gold, points and mark share one save, and no other key travels
    // with them.
    EXPECT_EQ(store.KeysSavedWith(Keys::Chlng_Collected(2)),
              (std::set<std::string>{std::string(Keys::TotalGold), std::string(Keys::AchievementPoints),
                                     Keys::Chlng_Collected(2)}));
}

struct BarCase {
    int points;
    // One frame of 0.1 s covers a fifth of the way to the target. For 91 points the target is 0.2
    // and the first frame gives 0.2 x 2 x 0.1 = 0.04. For 910 points the target is 2, so the first
    // frame gives 0.4, and the bar then stops at full, 1.0.
    float afterFirstFrame;  // the bar grows at 2 per second of game time
    float settled;
};

class ChallengeBarTest : public ChallengeListenerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ChallengeBarTest, BarGrowsTowardThePointsOutOf455) {
    const BarCase& c = GetParam();
    // With 0 points the key is not written at all, so that case also covers a profile that has no
    // points entry.
    if (c.points > 0) engine::Prefs().SetInt(Keys::AchievementPoints, c.points);
    OpenScreen();
    EXPECT_NEAR(screen->achievedFillBar->fillAmount(), c.afterFirstFrame, 1e-5f);
    engine.RunFor(0.5);
    EXPECT_NEAR(screen->achievedFillBar->fillAmount(), c.settled, 1e-5f);
    // A long further run shows that the bar stays at its target instead of growing past it.
    engine.RunFor(5.0);
    EXPECT_NEAR(screen->achievedFillBar->fillAmount(), c.settled, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Points, ChallengeBarTest,
                         ::testing::Values(BarCase{0, 0.0f, 0.0f}, BarCase{91, 0.04f, 0.2f}, BarCase{455, 0.2f, 1.0f},
                                           BarCase{910, 0.4f, 1.0f}),
                         [](const auto& info) { return std::to_string(info.param.points) + "Points"; });

TEST_F(ChallengeListenerTest, AnEmptyNameIsRefusedButStoredAsThePrompt) {
    OpenScreen();
    screen->StoreName();
    EXPECT_EQ(engine::Prefs().GetString(Keys::inputname), "Enter your name");
    EXPECT_EQ(Label(), "Enter your name");
    EXPECT_TRUE(screen->nameDialoguePanel->activeSelf());
    EXPECT_EQ(message->text, "No name entered");
    EXPECT_TRUE(screen->NameInputPanel->activeSelf());
    // The message and the name entry close together, somewhere between 2.4 and 2.6 seconds after
    // the refusal. Until then both stay open.
    engine.RunFor(2.4);
    EXPECT_TRUE(screen->nameDialoguePanel->activeSelf());
    engine.RunFor(0.2);
    EXPECT_FALSE(screen->nameDialoguePanel->activeSelf());
    EXPECT_FALSE(screen->NameInputPanel->activeSelf());
}

TEST_F(ChallengeListenerTest, AnEnteredNameIsStoredShownAndClosesTheEntry) {
    OpenScreen();
    ASSERT_TRUE(nameField->Type("Viper"));
    screen->StoreName();
    EXPECT_EQ(screen->theName, "Viper");
    EXPECT_EQ(engine::Prefs().GetString(Keys::inputname), "Viper");
    EXPECT_EQ(Label(), "Viper");
    EXPECT_FALSE(screen->NameInputPanel->activeSelf());
    EXPECT_FALSE(screen->nameDialoguePanel->activeSelf());

    screen->Back();
    // Gives the closed screen a frame to go away before the next one is built.
    engine.Step(kFrame);
    OpenScreen();
    EXPECT_EQ(Label(), "Viper") << "the next opening shows the stored name";
}

TEST_F(ChallengeListenerTest, BackOpensTheMainMenuAndClosesTheScreen) {
    // A Ref turns false once its object is destroyed, so it can be tested after the screen is
    // gone; a raw pointer could not.
    engine::Ref<ChallengeListener> opened = &OpenScreen();
    opened->Back();
    EXPECT_EQ(mainMenus, 1);
    engine.Step(kFrame);
    EXPECT_FALSE(opened);
}

TEST_F(ChallengeListenerTest, RowsWithoutTheirPartsAndNumbersOutsideTheListAreHarmless) {
    Achieve(0);
    Achieve(1);
    engine::GameObject* root = engine::GameObject::Create("ChallengePanel");
    screen = root->AddComponent<ChallengeListener>();
    Challange bare;
    bare.ChallangeSlot = engine::GameObject::Create("BareRow", &root->transform());
    bare.goldReward = 50;
    // Entry 0 has a row without any children and entry 1 has no row at all. Both are marked
    // achieved, and the screen's own texts, bar and panels are left unset.
    screen->elementsChallange = {bare, Challange{}};
    engine.Step(kFrame);

    screen->CollectReward(-1);
    // The list holds two entries, so 2 is the first number past its end.
    screen->CollectReward(2);
    EXPECT_FALSE(engine::Prefs().HasKey(Keys::TotalGold));
    // The missing button and marks do not stop the payment: the 50 gold still arrives.
    screen->CollectReward(0);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 50);
    screen->StoreName();
    // Runs past the delay after which a refused name closes its panels. There is nothing to
    // compare; the test passes if the delayed step copes with the unset panels.
    engine.RunFor(3.0);
}

}  // namespace
