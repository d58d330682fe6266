// Coins paying when walked into, and pickups scattered over the level's points.
#include "combat/Coins_pickup.h"
#include "combat/ScenePickups.h"

#include <climits>
#include <set>

#include "PickupFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/physics/SphereCollider.h"
#include "profile/ProfileKeys.h"

using engine::GameObject;

namespace {

// Places coins with a trigger, a sound and a minimap marker, and moves the player onto them to set
// off the pickup.
class CoinTest : public test::PickupTest {
protected:
    Coins_pickup* Coin(int amount, bool pays) {
        GameObject* coin = GameObject::Create("Coin");
        coin->transform().SetPosition({0, 0.8f, 6});
        coin->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        coin->AddComponent<engine::AudioSource>()->clip = engine::AudioClip::Create("coin", 0.3f);
        coin->AddComponent<engine::MinimapMarker>();
        auto* pickup = coin->AddComponent<Coins_pickup>();
        pickup->amount_ = amount;
        pickup->coins = pays;
        return pickup;
    }
    // The player walks into the coin.
    void Touch(const Coins_pickup& coin) {
        // Moves the player straight to the coin's position, then runs the engine for 0.05 s so
        // that the physics can report the overlap with the trigger.
        root->transform().SetPosition(coin.transform().position());
        engine.RunFor(0.05);
    }
};

TEST_F(CoinTest, APayingCoinScoresTenPaysItsAmountOnceAndGoesWithItsSound) {
    engine::Prefs().SetInt(Keys::TotalGold, 100);
    const Coins_pickup* coin = Coin(25, true);
    // One step lets the new coin settle in, so its marker is listed before the touch and its
    // removal can be seen afterwards.
    engine.Step(0.02);
    EXPECT_EQ(engine::MinimapMarker::markers().size(), 1u);
    Touch(*coin);
    // The second touch must not pay again: the balance goes from 100 to 125, not 150. It also
    // reads the coin's position, so the coin has to outlast the first touch and may disappear only
    // later.
    Touch(*coin);
    EXPECT_EQ(Constants.coinCollected, Coins_pickup::kCoinScore);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 125);
    // The effect is optional: the check passes when the player has none, and otherwise requires it
    // to be switched on.
    EXPECT_TRUE(player->coinEffect == nullptr || player->coinEffect->activeSelf());
    EXPECT_TRUE(engine::MinimapMarker::markers().empty());
    engine.RunFor(0.1);
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);
    EXPECT_EQ(Played("coin"), 1) << "the coin's sound outlives it";
}

TEST_F(CoinTest, ACoinThatDoesNotPayIsStillTakenAndAStoredBalanceSaturates) {
    engine::Prefs().SetInt(Keys::TotalGold, 100);
    Touch(*Coin(25, false));
    EXPECT_EQ(Constants.coinCollected, 0);
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), 100);
    engine.RunFor(0.2);
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);

    // Adding 25 to INT_MAX - 5 would overflow an int, so the stored balance has to stop at
    // INT_MAX.
    engine::Prefs().SetInt(Keys::TotalGold, INT_MAX - 5);
    Touch(*Coin(25, true));
    EXPECT_EQ(engine::Prefs().GetInt(Keys::TotalGold), INT_MAX);
}

// Sets up tagged points and item templates, then lets a ScenePickups component spread the items
// over the points.
class ScenePickupsTest : public test::PickupTest {
protected:
    void Points(int count) {
        for (int i = 0; i < count; ++i) {
            GameObject* point = GameObject::Create("Point " + std::to_string(i));
            point->SetTag(std::string(ScenePickups::kPointTag));
            // Points lie four metres apart along x, at 0, 4, 8 and so on, so x alone tells which
            // point an item took.
            point->transform().SetPosition({static_cast<float>(i) * 4.0f, 0.5f, 3.0f});
        }
    }
    static engine::Template Item(const char* name) {
        // The lambda keeps the pointer, not a copy of the text, so the name must outlive the
        // template; string literals do.
        return engine::Template(name, [name] { return GameObject::Create(name); });
    }
    ScenePickups* Scatter(std::vector<engine::Template> pickups) {
        auto* scatter = GameObject::Create("ScenePickups")->AddComponent<ScenePickups>();
        // The list has to be filled before the step, because the scattering happens in it and not
        // when the component is added.
        scatter->pickups = std::move(pickups);
        engine.Step(0.02);
        return scatter;
    }
};

TEST_F(ScenePickupsTest, TwoTemplatesOverThreePointsTakeTwoDistinctPointsAndLeaveOneFree) {
    std::set<float> used;
    // Eight fixed seeds keep the run repeatable while still showing that Ammo does not land on the
    // same point each time.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        engine::Random::InitState(seed);
        Points(3);
        const ScenePickups* scatter = Scatter({Item("Ammo"), Item("Medkit")});
        const GameObject* ammo = GameObject::Find("Ammo");
        const GameObject* medkit = GameObject::Find("Medkit");
        ASSERT_TRUE(ammo && medkit);
        EXPECT_NE(ammo->transform().position().x, medkit->transform().position().x);
        used.insert(ammo->transform().position().x);
        // A point that is used leaves the list: three points minus two items leaves one.
        ASSERT_EQ(scatter->pickupsPoints.size(), 1u);
        // Points left from this pass would be found by their tag in the next one, so everything is
        // destroyed and a step follows for that to take effect.
        for (GameObject* object : GameObject::FindGameObjectsWithTag(ScenePickups::kPointTag))
            engine::Object::Destroy(object);
        for (const char* name : {"Ammo", "Medkit", "ScenePickups"}) engine::Object::Destroy(GameObject::Find(name));
        engine.Step(0.02);
    }
    EXPECT_GT(used.size(), 1u) << "the points are drawn at random";
}

// Points are drawn at random but templates are served in list order, so with a single point the
// first is placed and the second is dropped.
TEST_F(ScenePickupsTest, TemplatesBeyondThePointsAreNotPlaced) {
    Points(1);
    Scatter({Item("Ammo"), Item("Medkit")});
    EXPECT_NE(GameObject::Find("Ammo"), nullptr);
    EXPECT_EQ(GameObject::Find("Medkit"), nullptr);
}

}  // namespace
