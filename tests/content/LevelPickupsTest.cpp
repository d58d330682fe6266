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
#include "platform/scene/MeshRenderer.h"
#include "player/FPSPlayer.h"

using engine::GameObject;

namespace {

using LevelPickupsTest = test::ContentFixture;

// Counts the components of one type whose object also has a mesh renderer, each comparison adding
// 0 or 1. An undrawn pickup is left out, so an expected count of 1 fails for a missing pickup and
// for an invisible one alike.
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
        // Without this, a level with no coins would pass the loop below untested.
        ASSERT_FALSE(coins.empty());
        for (const Coins_pickup* coin : coins) {
            EXPECT_GT(coin->amount_, 0);
            EXPECT_TRUE(coin->coins);
            EXPECT_NE(coin->GetComponent<engine::AudioSource>(), nullptr);
            EXPECT_NE(coin->FPSPlayerComponent, nullptr) << "the coin finds the level's player";
        }
        // Taken from the content's own rule. On a level without pickups the expected count is 0,
        // so a stray drawn one fails too.
        const int expected = LevelPickups::HasPickups(level) ? 1 : 0;
        EXPECT_EQ(DrawnCount<WeaponPickup>(), expected);
        EXPECT_EQ(DrawnCount<engine::AmmoPickup>(), expected);
        EXPECT_EQ(DrawnCount<engine::HealthPickup>(), expected);
        if (expected) {
            const auto* medkit = GameObject::FindObjectOfType<engine::HealthPickup>();
            EXPECT_NE(medkit->player, nullptr) << "handed the level's player";
            // At least as many points as pickups, so that the weapon, the ammunition box and the
            // medkit can each have a point of their own.
            EXPECT_GE(GameObject::FindGameObjectsWithTag(ScenePickups::kPointTag).size(), 3u);
        }
    }
}

}  // namespace
