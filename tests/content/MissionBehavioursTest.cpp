// The behaviours the mission scenes carry: moving scenery outside the walls, and a level's
// tactical squad joined under its first member.

#include "content/ContentFixture.h"
#include "platform/core/GameObject.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/kits/SquadCaptain.h"
#include "platform/kits/SquadFollower.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "screens/HudMenuListener.h"

namespace {

// Loads mission scenes through the fixture and checks, by component type and object name, what
// they carry once they run. The squad tests compare a level that has a captain with one that has
// none, while the prop and weapon wheel tests let simulated time pass before they read the result.
// Loading comes first in each test, since the lookups search the objects of the loaded scene.
class MissionBehavioursTest : public test::ContentFixture {};

TEST_F(MissionBehavioursTest, TheSquadOfALevelIsLedByItsFirstMemberAndItsPropsMove) {
    LoadMission("DreamLand", 4);
    auto* captain = engine::GameObject::FindObjectOfType<engine::SquadCaptain>();
    ASSERT_NE(captain, nullptr);
    // The list holds the followers and not the captain, so a size of 1 means two members on two
    // separate objects.
    ASSERT_EQ(captain->squad().size(), 1u);
    engine::SquadFollower* follower = captain->squad().front().Get();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->captain, captain);
    EXPECT_NE(&follower->gameObject(), &captain->gameObject());

    engine::GameObject* walker = engine::GameObject::Find("Walker");
    engine::GameObject* beacon = engine::GameObject::Find("Beacon");
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(beacon, nullptr);
    const engine::Vector3 start = walker->transform().position();
    const float yaw = beacon->transform().eulerAngles().y;
    engine.RunFor(1.0);
    // Distance is measured in any direction, so the check does not depend on the walker's route.
    EXPECT_GT(glm::length(walker->transform().position() - start), 1.0f);
    EXPECT_GT(std::abs(beacon->transform().eulerAngles().y - yaw), 1.0f);
}

TEST_F(MissionBehavioursTest, ALevelWithoutASquadHasNoCaptain) {
    LoadMission("DreamLand", 3);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<engine::SquadCaptain>(), nullptr);
}

}  // namespace

namespace {

// The player opens the wheel with the HUD's weapons button, slides onto a slot and lets go; in a
// mission level and in survival alike.
TEST_F(MissionBehavioursTest, TheHudWeaponWheelEquipsTheSlotThePointerIsReleasedOver) {
    struct Case {
        const char* scene;
        int level;
        int mode;
    };
    for (const Case& c : {Case{"DreamLand", 5, 1}, Case{"Survival", 1, 4}}) {  // no opening cutscene
        SCOPED_TRACE(c.scene);
        LoadMission(c.scene, c.level, c.mode);
        engine.RunFor(3.0);
        // Looked up again in each round, because the objects of the previous scene do not carry
        // over.
        auto* inventory = engine::GameObject::FindObjectOfType<engine::WeaponInventory>();
        ASSERT_NE(inventory, nullptr);
        ASSERT_TRUE(HudMenuListener::Instance);
        engine::GameObject* wheel = HudMenuListener::Instance->rotatingGunEmersiveUI.Get();
        ASSERT_NE(wheel, nullptr);
        engine::GameObject* open = engine::GameObject::Find("BtnWeapons");
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(open->GetComponent<engine::Button>()->Click());
        ASSERT_TRUE(wheel->activeInHierarchy());
        // Find() passes over hidden objects, as the BtnPause check below relies on, so the slot is
        // looked up only once the wheel is open.
        engine::GameObject* slot = engine::GameObject::Find("SideWeapon");
        ASSERT_NE(slot, nullptr);
        auto* side = slot->GetComponent<engine::PointerEvents>();
        ASSERT_TRUE(side->Enter());
        EXPECT_FALSE(engine::GameObject::Find("BtnPause")) << "the HUD controls hide under the wheel";
        ASSERT_TRUE(side->Up());
        // Leaves time for the weapon change and for the wheel to close.
        engine.RunFor(1.5);
        EXPECT_EQ(inventory->currentWeapon, 1);
        EXPECT_FALSE(wheel->activeSelf());
        EXPECT_NE(engine::GameObject::Find("BtnPause"), nullptr);
    }
}

}  // namespace
