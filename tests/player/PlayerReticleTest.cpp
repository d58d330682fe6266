/*
 * Runs FPSPlayer inside a small simulated engine and checks what the player sees and triggers: the
 * hit marker and its click, the crosshair sprite chosen for an object in view, the use key's
 * double press and the move order to followers. The fixture builds the player on a floor and
 * advances one simulated second before a test body starts. Tests then change state directly, raise
 * an event, send a key or place a tagged box, step the engine, and read the results from the
 * player's public fields, the stub components or the recorded sound starts. Input and events come
 * before the stepping, because the checks look at state after a frame has run.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/HealthPickup.h"
#include "platform/framework/LookController.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "player/WeaponPickupFacts.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"
#include "support/PlayerOnFloor.h"
#include "support/Recorded.h"

using engine::GameObject;
using engine::InputAction;
using engine::Vector3;

namespace {

// Counts the use messages that reach the object.
class UseRecorder final : public engine::Component {
public:
    int pickUps = 0;
    int activations = 0;
    // A single use can deliver both messages, so they are counted separately and a test can expect
    // one of each. The return is true for any name, counted or not.
    bool OnMessage(std::string_view name, const std::any& /*argument*/) override {
        if (name == "PickUpItem") ++pickUps;
        if (name == "ActivateObject") ++activations;
        return true;
    }
};

// A weapon lying in the level, as it describes itself to the use ray.
class DescribedPickup final : public engine::Component {
public:
    int weaponNumber = 0;
    bool removeOnUse = true;
    std::string reticle;
    // The argument carries a pointer to the sender's facts, so the answer travels back by writing
    // through it, while the return value tells that the message was answered. The facts keep a
    // pointer to this component's reticle string, not a copy, so they are usable only as long as
    // the component lives.
    bool OnMessage(std::string_view name, const std::any& argument) override {
        if (name != WeaponPickupFacts::kMessage) return false;
        *std::any_cast<WeaponPickupFacts*>(argument) = WeaponPickupFacts{true, weaponNumber, removeOnUse, &reticle};
        return true;
    }
};

// The framework's player on a floor, with FPSPlayer, its crosshair and hit marker, holding the pistol.
class PlayerReticleTest : public ::testing::Test {
protected:
    PlayerReticleTest() {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        root = test::PlayerOnFloor();
        root->AddComponent<engine::AudioSource>();
        root->AddComponent<engine::AudioSource>();
        player = root->AddComponent<FPSPlayer>();
        player->crosshairUiObj = GameObject::Create("Crosshair");
        player->crosshairUiImage = player->crosshairUiObj->AddComponent<engine::Image>();
        player->crosshairUiRect = player->crosshairUiObj->AddComponent<engine::RectTransform>();
        // Starts well off centre, so a later reading of 0.5 shows that the player moved the
        // anchors itself.
        player->crosshairUiRect->SetAnchors(engine::Vector2(0.1f));
        player->hitmarkerUiObj = GameObject::Create("HitMarker");
        player->hitmarkerUiImage = player->hitmarkerUiObj->AddComponent<engine::Image>();
        player->hitMarker = engine::AudioClip::Create("hitclick", 0.1f);
        // The four names differ from each other, so the crosshair's sprite name alone tells which
        // reticle was chosen.
        player->aimingReticle = "aim";
        player->pickupReticle = "pickup";
        player->swapReticle = "swap";
        player->noPickupReticle = "nopickup";
        RunFor(1.0);  // set up, the pistol raised and the player standing on the floor
    }

    void Frame() { engine.Step(engine.frameSeconds()); }
    void RunFor(double seconds) { engine.RunFor(seconds); }
    engine::WeaponUnit& held() const { return *player->WeaponUnitComponent(); }
    bool MarkerShown() const { return player->hitmarkerUiObj->activeSelf(); }
    // Raises the hit event with the last weapon unit found, not specifically the held one, and
    // with an empty raycast result. At least one unit must exist, since the pointer is
    // dereferenced without a check.
    static void Hit() {
        engine::WeaponUnit* any = nullptr;
        for (auto* unit : GameObject::FindObjectsOfType<engine::WeaponUnit>()) any = unit;
        engine::FrameworkEvents::Get().weaponHit.Invoke(*any, engine::RaycastHit{});
    }
    // A "Usable" box in the view, within reach.
    GameObject* UsableInView() const {
        const engine::Transform& camera = engine::Camera::main()->transform();
        GameObject* box = GameObject::Create("Usable Box");
        box->SetTag("Usable");
        box->transform().SetPosition(camera.position() + camera.forward() * 1.5f);
        box->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.6f));
        return box;
    }
    // The key stays down until the matching call with false, so a press can span several frames.
    static void Use(bool down) {
        if (down)
            engine::InputSystem::Current().PressAction(InputAction::Use);
        else
            engine::InputSystem::Current().ReleaseAction(InputAction::Use);
    }

    // Being a member with an initialiser, the engine exists before the constructor body runs,
    // which the object creation there relies on.
    engine::Engine engine{test::FramesAt50Hz()};
    GameObject* root = nullptr;
    FPSPlayer* player = nullptr;
};

TEST_F(PlayerReticleTest, AHitShowsTheMarkerWithAClickOnlyWithAFirearm) {
    struct Case {
        const char* name;
        float swingDelay;
        bool markerShown;
        int clicks;
    };
    for (const Case& c : {Case{"firearm", 0.0f, true, 1}, Case{"melee", 0.25f, false, 0}}) {
        SCOPED_TRACE(c.name);
        // The swing delay is what separates the cases: zero counts as a firearm, anything above it
        // here as melee.
        held().meleeSwingDelay = c.swingDelay;
        // The second case runs in the same engine as the first, so clicks are compared as a
        // difference, not a total.
        const int before = test::StartsOf("hitclick");
        Hit();
        Frame();
        EXPECT_EQ(MarkerShown(), c.markerShown);
        EXPECT_EQ(test::StartsOf("hitclick") - before, c.clicks);
        // Outlasts the marker, so it is hidden again before the next case starts.
        RunFor(0.4);
        EXPECT_FALSE(MarkerShown());
    }
}

TEST_F(PlayerReticleTest, TwoHitsApartClickTwiceAndTheMarkerHidesAfterTheSecond) {
    Hit();
    Frame();
    EXPECT_TRUE(MarkerShown());
    RunFor(0.2);
    Hit();
    Frame();
    EXPECT_EQ(test::StartsOf("hitclick"), 2);
    // With the 0.02 s frame above this makes 0.26 s since the second hit but 0.48 s since the
    // first. A marker still timed from the first hit would be gone by now, as the last check finds
    // it hidden at 0.32 s.
    RunFor(0.24);
    EXPECT_TRUE(MarkerShown()) << "0.26 s after the second hit";
    RunFor(0.06);
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(test::StartsOf("hitclick"), 2);
}

TEST_F(PlayerReticleTest, ADoublePressWithinTheWindowUsesTheObjectUnderTheCrosshair) {
    struct Case {
        const char* name;
        int presses;
        double gap;  // seconds from the release to the next press
        int uses;
    };
    // With each press held for 0.1 s, the gaps of 0.3 and 0.5 s put the two key-downs 0.4 and 0.6
    // s apart, on either side of the window.
    for (const Case& c : {Case{"single press", 1, 0.0, 0}, Case{"second press 0.3 s after the release", 2, 0.3, 1},
                          Case{"second press 0.5 s after the release", 2, 0.5, 0}}) {
        SCOPED_TRACE(c.name);
        GameObject* box = UsableInView();
        auto* recorder = box->AddComponent<UseRecorder>();
        RunFor(0.1);
        EXPECT_TRUE(player->crosshairTextureState) << "the use reticle shows over it";
        for (int press = 0; press < c.presses; ++press) {
            Use(true);
            RunFor(0.1);
            Use(false);
            // The gap is run only between presses, so a single press goes straight on to the wait
            // below.
            if (press + 1 < c.presses) RunFor(c.gap);
        }
        // Gives a late use time to arrive before the counts are read, which matters for the cases
        // expecting zero.
        RunFor(0.6);
        EXPECT_EQ(recorder->pickUps, c.uses);
        EXPECT_EQ(recorder->activations, c.uses);
        GameObject::Destroy(box);
        RunFor(1.0);
        EXPECT_FALSE(player->crosshairTextureState) << "the normal crosshair is back";
        EXPECT_EQ(player->crosshairUiImage->sprite, "aim");
    }
}

TEST_F(PlayerReticleTest, TheUseReticleFitsTheObjectUnderTheCrosshair) {
    engine::WeaponInventory& inventory = *player->WeaponInventoryComponent;
    constexpr int kRifle = 3;
    struct Case {
        const char* name;
        bool owned;
        bool dupe;
        bool full;
        bool swapReticle;
        bool removeOnUse;
        std::string ownReticle;
        std::string expected;
    };
    // Columns follow the fields of Case. A full inventory shows the swap reticle ahead of the
    // weapon's own, unless swapping is switched off. An owned or duplicating weapon is refused
    // only if it stays in place on use, and an empty own reticle falls back to the general pickup
    // one.
    const Case cases[] = {
        {"new weapon", false, false, false, true, true, "rifle", "rifle"},
        {"new weapon without its own reticle", false, false, false, true, true, "", "pickup"},
        {"full inventory", false, false, true, true, true, "rifle", "swap"},
        {"full inventory, no swap reticle", false, false, true, false, true, "rifle", "rifle"},
        {"owned, goes on use", true, false, false, true, true, "rifle", "rifle"},
        {"owned, stays on use", true, false, false, true, false, "rifle", "nopickup"},
        {"would duplicate a dropped one", false, true, false, true, false, "rifle", "nopickup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::WeaponUnit& rifle = *inventory.UnitAt(kRifle);
        rifle.owned = c.owned;
        rifle.dropWillDupe = c.dupe;
        // A limit of zero makes the inventory full without having to collect weapons first.
        inventory.maxWeapons = c.full ? 0 : 10;
        player->useSwapReticle = c.swapReticle;
        GameObject* box = UsableInView();
        auto* pickup = box->AddComponent<DescribedPickup>();
        pickup->weaponNumber = kRifle;
        pickup->removeOnUse = c.removeOnUse;
        pickup->reticle = c.ownReticle;
        RunFor(0.1);
        EXPECT_EQ(player->crosshairUiImage->sprite, c.expected);
        GameObject::Destroy(box);
        RunFor(0.1);
    }
    // Health pickups follow the same fallback: their own reticle if named, otherwise the general
    // one.
    for (const auto& [reticle, expected] : {std::pair{"medkit", "medkit"}, std::pair{"", "pickup"}}) {
        GameObject* box = UsableInView();
        box->AddComponent<engine::HealthPickup>()->healthPickupReticle = reticle;
        RunFor(0.1);
        EXPECT_EQ(player->crosshairUiImage->sprite, expected) << "a health pickup with reticle '" << reticle << "'";
        GameObject::Destroy(box);
        RunFor(0.1);
    }
}

TEST_F(PlayerReticleTest, AfterTheFrameTheCrosshairSitsInTheCentreAndTheMarkerTakesItsAlpha) {
    // No stepping is needed here, as the fixture has already run a second of frames.
    EXPECT_EQ(player->crosshairUiRect->anchorMin, engine::Vector2(0.5f));
    EXPECT_EQ(player->crosshairUiRect->anchorMax, engine::Vector2(0.5f));
    EXPECT_FLOAT_EQ(player->hitmarkerUiImage->color.a, 0.7f);
    EXPECT_FLOAT_EQ(player->crosshairUiImage->color.a, 1.0f) << "the image's own alpha, kept while the crosshair is on";
}

}  // namespace

// Looking at the floor beyond reach, a fresh press of the use key orders the followers there; without one
// no order goes out.
TEST_F(PlayerReticleTest, APressAtAFarFloorOrdersAMove) {
    GameObject::Create("Roster")->AddComponent<engine::NpcRoster>();
    // Tilts the view slightly down, so the ray meets a level floor at eye height / sin 12°, about
    // 4.8 times the eye height away. That puts the hit beyond reach, which the last check
    // confirms.
    engine::LookController::Instance->pitch = 12.0f;
    RunFor(0.6);
    // The case without a press runs first, so no earlier order can account for a change in it.
    for (const bool press : {false, true}) {
        SCOPED_TRACE(press ? "pressed" : "not pressed");
        const float before = player->moveCommandedTime;
        if (press) Use(true);
        Frame();
        Use(false);
        EXPECT_EQ(player->moveCommandedTime > before, press);
        if (press) {
            // Ends the test here if nothing was hit, because the next lines read through the
            // collider.
            ASSERT_TRUE(player->hit2.collider);
            EXPECT_EQ(player->hit2.collider->gameObject().name(), "Floor");
            EXPECT_GT(player->hit2.distance, player->reachDistance);
        }
        // Keeps frames running between the cases, so the next one starts from a released key.
        RunFor(0.6);
    }
}
