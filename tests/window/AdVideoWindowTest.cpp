// A store video as a person sees it in the window: the ad covers the whole window and takes
// its clicks until it ends, then says what it paid.

#include "platform/core/GameObject.h"
#include "platform/services/AdNetworkB.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "window/WindowFixture.h"

namespace {

using engine::GameObject;
using test::ColoursClose;

class AdVideoWindowTest : public test::WindowFixture {};

TEST_F(AdVideoWindowTest, AStoreVideoCoversTheWindowTakesItsClicksAndThenSaysWhatItPaid) {
    Load("MainMenu");
    Click("BtnStore");
    // The game's own network B: the first load of the store's placement finds no video, and a
    // tap without one asks for another.
    ASSERT_TRUE(FramesUntil([] { return engine::AdNetworkB::Current().isInitialized(); }, 2.0));
    Frames(60);
    if (!engine::AdNetworkB::Current().IsReady("Rewarded_Android")) Click("BtnFreeGoldReward");
    ASSERT_TRUE(FramesUntil([] { return engine::AdNetworkB::Current().IsReady("Rewarded_Android"); }, 5.0));
    const SDL_Rect storeClose = WindowRect("BtnClose");
    Click("BtnFreeGoldReward");
    ASSERT_TRUE(FramesUntil([] { return GameObject::Find("AdVideo") != nullptr; }, 1.0));
    Frames(2);
    const std::vector<unsigned char> playing = window->Capture();
    Save("ad-video", playing);
    const engine::Color backdrop = GameObject::Find("AdVideo")->GetComponentInChildren<engine::Image>()->color;
    EXPECT_TRUE(
        ColoursClose(PixelAt(playing, storeClose.x + storeClose.w / 2, storeClose.y + storeClose.h / 2), backdrop))
        << "the store's close button shows through";

    Click("BtnClose");  // where the store's close button is, under the ad
    EXPECT_NE(GameObject::FindWithTag("StoreMenu"), nullptr) << "the ad took the click";
    ASSERT_TRUE(FramesUntil([] { return GameObject::Find("PaidText") != nullptr; }, 6.0));
    Frames(2);
    Save("ad-paid", window->Capture());
    EXPECT_EQ(GameObject::Find("PaidText")->GetComponent<engine::Text>()->text, "+200 Gold");
}

}  // namespace
