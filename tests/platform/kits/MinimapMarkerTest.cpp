/*
 * Checks the list of markers that a minimap would draw. Markers enter and leave a list shared by
 * the whole class as their objects are enabled, disabled or destroyed, so each test reads it
 * through Listed() after such a change. An Engine has to exist before Mark creates objects.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/kits/MinimapMarker.h"

using namespace engine;

namespace {

MinimapMarker* Mark(const char* name, const char* icon) {
    return GameObject::Create(name)->AddComponent<MinimapMarker>(icon, Color::red);
}

// Copies names out of the list, so a result stays usable after its markers are gone.
std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const MinimapMarker* marker : MinimapMarker::markers()) names.push_back(marker->gameObject().name());
    return names;
}

using Names = std::vector<std::string>;

TEST(MinimapMarker, TheMapListsTheLiveMarkersInTheOrderTheyAppeared) {
    Engine engine;
    MinimapMarker* enemy = Mark("enemy", "enemy");
    MinimapMarker* coin = Mark("coin", "coin");
    Mark("pickup", "ammo");
    EXPECT_EQ(Listed(), (Names{"enemy", "coin", "pickup"}));
    EXPECT_EQ(coin->icon, "coin");

    coin->gameObject().SetActive(false);
    EXPECT_EQ(Listed(), (Names{"enemy", "pickup"}));
    coin->gameObject().SetActive(true);
    // Coming back counts as a new appearance: coin joins at the end instead of regaining its
    // second place.
    EXPECT_EQ(Listed(), (Names{"enemy", "pickup", "coin"}));

    Object::Destroy(&enemy->gameObject());
    engine.Step(0.02);
    EXPECT_EQ(Listed(), (Names{"pickup", "coin"}));
}

TEST(MinimapMarker, RemoveMarkerTakesItOffTheMapAtOnceWhileTheObjectLivesOn) {
    Engine engine;
    MinimapMarker* enemy = Mark("enemy", "enemy");
    // The object is kept by reference because the marker pointer is no longer valid once the step
    // below has deleted the component.
    GameObject& body = enemy->gameObject();
    enemy->RemoveMarker();
    EXPECT_TRUE(Listed().empty());
    body.SetActive(false);
    body.SetActive(true);  // a marker being removed does not come back
    EXPECT_TRUE(Listed().empty());
    engine.Step(0.02);
    EXPECT_EQ(body.GetComponent<MinimapMarker>(), nullptr);
    EXPECT_TRUE(Listed().empty());
}

TEST(MinimapMarker, AnEngineGoingAwayLeavesNoMarkerBehind) {
    {
        // The inner scope destroys the engine before the check, so the shared list must be empty
        // without a further step.
        Engine engine;
        Mark("coin", "coin");
    }
    EXPECT_TRUE(MinimapMarker::markers().empty());
}

}  // namespace
