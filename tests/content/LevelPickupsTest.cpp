// The collectables the mission levels hold: paying coins everywhere, and on the pickup levels a
// weapon, an ammunition box and a medkit scattered over the pickup points, each one drawn.
#include <gtest/gtest.h>

#include "combat/Coins_pickup.h"
#include "combat/ScenePickups.h"
#include "combat/WeaponPickup.h"
#include "content/ContentFixture.h"
#include "content/LevelPickups.h"
#include "platform/audio/AudioSource.h"
#include "platform/framework/AmmoPickup.h"
#include "platform/framework/HealthPickup.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/FPSPlayer.h"
#include "session/GameManager.h"

using engine::GameObject;

namespace {

using LevelPickupsTest = test::ContentFixture;

// Counts the components of type T whose own object also carries a mesh renderer. The comparison
// adds 1 or 0, so a pickup that exists but has no renderer lowers the count just as a missing one
// does.
template <typename T>
int DrawnCount() {
    int drawn = 0;
    for (const T* item : GameObject::FindObjectsOfType<T>())
        drawn += item->template GetComponent<engine::MeshRenderer>() != nullptr;
    return drawn;
}

TEST_F(LevelPickupsTest, EveryCoinPaysAndPickupLevelsScatterThreeDrawnPickupsOverTheirPoints) {
    for (const int level : {1, 2, 6}) {
        SCOPED_TRACE(level);
        LoadMission("DreamLand", level);
        const auto coins = GameObject::FindObjectsOfType<Coins_pickup>();
        ASSERT_FALSE(coins.empty());
        for (const Coins_pickup* coin : coins) {
            EXPECT_GT(coin->amount_, 0);
            EXPECT_TRUE(coin->coins);
            EXPECT_NE(coin->GetComponent<engine::AudioSource>(), nullptr);
            EXPECT_NE(coin->FPSPlayerComponent, nullptr) << "the coin finds the level's player";
        }
        // One of each kind on a pickup level, and none drawn on the others.
        const int expected = LevelPickups::HasPickups(level) ? 1 : 0;
        EXPECT_EQ(DrawnCount<WeaponPickup>(), expected);
        EXPECT_EQ(DrawnCount<engine::AmmoPickup>(), expected);
        EXPECT_EQ(DrawnCount<engine::HealthPickup>(), expected);
        // Guarded because a level without pickups has no medkit to look at. Three points at least
        // give the weapon, the ammunition box and the medkit a place each.
        if (expected) {
            const auto* medkit = GameObject::FindObjectOfType<engine::HealthPickup>();
            EXPECT_NE(medkit->player, nullptr) << "handed the level's player";
            EXPECT_GE(GameObject::FindGameObjectsWithTag(ScenePickups::kPointTag).size(), 3u);
        }
    }
}

// A full-screen flash just shown fades and leaves the view clear within a second.
void ExpectBriefFlash(engine::Engine& engine, const GameObject& effect) {
    // These assertions leave only this helper when they fail, and the calling test goes on to its
    // next step.
    ASSERT_TRUE(effect.activeSelf());
    // The starting alpha is read before time moves. At 0.3 seconds the effect must still be active
    // but fainter, so a flash that merely switches off fails; at 0.3 + 0.7 = 1 second it must be
    // inactive.
    const float shown = effect.GetComponent<engine::Image>()->color.a;
    engine.RunFor(0.3);
    ASSERT_TRUE(effect.activeSelf());
    EXPECT_LT(effect.GetComponent<engine::Image>()->color.a, shown) << "fading";
    engine.RunFor(0.7);
    EXPECT_FALSE(effect.activeSelf()) << "the view is clear again";
}

TEST_F(LevelPickupsTest, ACoinTakenAndAMedkitUsedFlashTheViewBriefly) {
    // Stored before the level loads, so that the medkit button has one to use later on.
    engine::Prefs().SetInt(Keys::TotalMedkits, 1);
    LoadMission("DreamLand", 2);
    const FPSPlayer& player = *GameManager::Instance->fpsPlayerComponent;
    const Coins_pickup* coin = GameObject::FindObjectOfType<Coins_pickup>();
    ASSERT_NE(coin, nullptr);
    // Moving the body onto the coin lets the game's own pickup code run. The wait ends as soon as
    // the coin counts, which leaves the flash fresh for the check after it.
    player.GetComponent<engine::Rigidbody>()->SetPosition(coin->transform().position());
    engine.RunUntil([] { return Constants.coinCollected > 0; }, 1.0);
    ExpectBriefFlash(engine, *player.coinEffect);

    ASSERT_TRUE(GameObject::Find("BtnMedkit")->GetComponent<engine::Button>()->Click());
    ExpectBriefFlash(engine, *player.healEffect);
}

}  // namespace
