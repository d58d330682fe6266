// A video ad as the player sees it: an overlay over every screen for the ad's length, with the
// seconds it has left, a close button only where the network allows one, and then, for a
// moment, what the video paid.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ContentFixture.h"
#include "content/MenuFixture.h"
#include "menus/AdVideoListener.h"
#include "menus/MainMenuListener.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/services/AdNetworkA.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;

// Looked up afresh on each call, so the tests can follow the overlay as it appears and goes; a
// null result means that it is not up at that moment.
GameObject* Overlay() { return GameObject::Find("AdVideo"); }

// Gives the text that the overlay shows at `path`. "<hidden>" stands both for an element that is
// not found and for an overlay that is not up, so a test that expects it has to establish
// separately whether the overlay is there. An element that is found must carry a Text, since the
// component is read without a check.
std::string Shown(std::string_view path) {
    GameObject* overlay = Overlay();
    GameObject* found = overlay ? test::MenuFixture::Named(*overlay, path) : nullptr;
    return found ? found->GetComponent<engine::Text>()->text : "<hidden>";
}

bool CloseShown() {
    GameObject* overlay = Overlay();
    return overlay && test::MenuFixture::Named(*overlay, "BtnCloseAd") != nullptr;
}

// One button that starts a rewarded video: where it is pressed and the exact text that the overlay
// must show afterwards. The name becomes the suffix of the test's name, so it has to be unique and
// made of letters and digits.
struct VideoCase {
    const char* name;
    const char* screen;  // the resource to open; empty for the scene's main menu
    const char* video;
    const char* paid;
};

class RewardedVideoOverlayTest : public test::MenuFixture, public ::testing::WithParamInterface<VideoCase> {};

// The menus' videos last 0.5 s.
TEST_P(RewardedVideoOverlayTest, TheVideoCoversTheScreenUntilItEndsAndThenSaysWhatItPaid) {
    const VideoCase& c = GetParam();
    GameObject& screen = *c.screen ? Open(c.screen) : MainMenuListener::Instance->gameObject();
    ASSERT_TRUE(ButtonAt(screen, c.video)->Click());
    EXPECT_EQ(Overlay(), nullptr) << "the show opens on the network's next frame";
    // The click only asks for the show, so frames have to pass before the overlay can be looked
    // for.
    engine.Step(engine.frameSeconds());
    engine.Step(engine.frameSeconds());
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_GT(Overlay()->GetComponent<engine::Canvas>()->sortingOrder,
              screen.GetComponentInParent<engine::Canvas>()->sortingOrder);
    EXPECT_EQ(Shown("Playing/Title"), "Video ad");
    // The seconds left are rounded up: a video of 0.5 s starts its countdown at 1, not at 0.
    EXPECT_EQ(Shown("Playing/Countdown"), "1");
    EXPECT_EQ(Shown("PaidText"), "<hidden>");
    // Gathered over every poll of the wait below, because a close button that came and went during
    // the video would be missed by a single check at the end. The limit of 1.0 s leaves room for
    // the 0.5 s video.
    bool closeOffered = false;
    ASSERT_TRUE(engine.RunUntil(
        [&closeOffered] {
            closeOffered |= CloseShown();
            return Shown("PaidText") != "<hidden>";
        },
        1.0));
    EXPECT_FALSE(closeOffered) << "a rewarded video is watched whole";
    EXPECT_EQ(Shown("PaidText"), c.paid);
    EXPECT_EQ(Shown("Playing/Title"), "<hidden>");
    // The two runs bracket the moment when the overlay goes: it must still be up 0.1 s before
    // kPaidSeconds is over and be gone about 0.1 s after.
    engine.RunFor(AdVideoListener::kPaidSeconds - 0.1);
    EXPECT_NE(Overlay(), nullptr);
    engine.RunFor(0.2);
    EXPECT_EQ(Overlay(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RewardedVideoOverlayTest,
    ::testing::Values(VideoCase{"MainMenuFreeCoins", "", "BtnFreeCoins", "+100 Gold"},
                      VideoCase{"StoreGold", "Menus/StoreMenu", "GoldPanel/BtnFreeGoldReward", "+200 Gold"},
                      VideoCase{"InventoryGrenade", "Menus/Inventory", "BtnFreeGrenade", "+1 Grenade"}),
    [](const auto& info) { return std::string(info.param.name); });

// An interstitial of 3 s that the viewer may close after 1 s, shown between two scenes.
class InterstitialOverlayTest : public test::ContentFixture {
protected:
    void SetUp() override {
        // Cleared first, so that the wait below can only be met by a manager that registers itself
        // after this point. The network is added before the scene load, so its settings are in
        // place when the menu comes up.
        Kro_AdsManager::_instance = nullptr;
        engine.AddSystem(std::make_unique<engine::AdNetworkA>(
            engine::AdNetworkA::Settings{.fillProbability = 1.0,
                                         .loadLatencySeconds = 0.1,
                                         .showDurationSeconds = 3.0,
                                         .interstitialClosableAfterSeconds = 1.0}));
        engine::SceneManager::LoadScene("MainMenu");
        // With every request filled after 0.1 s, 2.0 s is ample. The instance is tested before its
        // interstitial, as it is null until the manager exists.
        ASSERT_TRUE(engine.RunUntil(
            [] { return Kro_AdsManager::_instance && Kro_AdsManager::_instance->interstitial->IsLoaded(); }, 2.0));
    }
};

TEST_F(InterstitialOverlayTest, TheOverlayOutlivesASceneLoadAndItsCloseButtonEndsTheAdOnceAllowed) {
    Kro_AdsManager::Instance()->ShowInter();
    engine.Step(engine.frameSeconds());
    engine.Step(engine.frameSeconds());
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Shown("Playing/Countdown"), "3");
    EXPECT_FALSE(CloseShown());
    engine::SceneManager::LoadScene("MainMenu");
    // Two frames and this second put the ad slightly past 1 s of its 3 s. Just under 2 s are left,
    // which rounds up to "2", and the closing delay of 1.0 s is over, so the button is due.
    engine.RunFor(1.0);
    ASSERT_NE(Overlay(), nullptr) << "the ad goes on over the new scene";
    EXPECT_EQ(Shown("Playing/Countdown"), "2");
    ASSERT_TRUE(CloseShown());
    ASSERT_TRUE(test::MenuFixture::ButtonAt(*Overlay(), "BtnCloseAd")->Click());
    engine.Step(engine.frameSeconds());
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(Overlay(), nullptr) << "nothing paid, nothing to say";
    // The overlay's absence alone would not show that the network has ended the playback too.
    EXPECT_EQ(engine::AdNetworkA::Current().playbacks.playing(), 0u);
}

}  // namespace
