/*
 * Drives small UI and input behaviours frame by frame and checks what they leave visible: active
 * states, an image's alpha, a text, a log line or a counter. Each test wires up just the objects
 * it needs, injects input through the driver or a pointer event, then runs a set number of frames
 * before it looks. The frame counts take 64 frames as one second, so 32 frames are 0.5 s, and
 * another step would move the timing bounds. Objects whose activation is under test are created
 * inactive, filled in, and only then switched on.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "behaviours/AplhaImageClick.h"
#include "behaviours/BehaviourFixture.h"
#include "behaviours/Blink.h"
#include "behaviours/DoubleClickMouse.h"
#include "behaviours/DoubleClickTouch.h"
#include "behaviours/FadeOutItem.h"
#include "behaviours/LongClick.h"
#include "behaviours/ReadMeButton.h"
#include "behaviours/TextWordByWordEnabler.h"
#include "behaviours/TurnOffItem.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::GameObject;

namespace {

// The HUD's weapon wheel with its three slots and one slot of another name, over a player whose
// inventory owns a weapon in every slot from 0 to 5 and holds the pistol (2).
class WeaponWheelTest : public BehaviourFixture {
protected:
    // Builds the links by hand: inventory to player, player to session, and wheel and controls to
    // the HUD. The static Instance pointers are set here, so a test can send pointer events as
    // soon as the set-up returns.
    void SetUp() override {
        GameObject* body = engine::PlayerBuilder{}.Build({0, 1, 0});
        inventory = body->GetComponentInChildren<engine::WeaponInventory>();
        // Added before the loop below, which dereferences slots 0 to 5 without a null check and so
        // needs all six units to exist.
        engine::PlayerBuilder::AddWeapon(*inventory, "Sniper").owned = true;
        for (int slot = 0; slot < 6; ++slot) inventory->UnitAt(slot)->owned = true;
        auto* player = Create("FPSPlayer", false)->AddComponent<FPSPlayer>();
        player->WeaponInventoryComponent = inventory;
        auto* session = Create("GameManager", false)->AddComponent<GameManager>();
        session->fpsPlayerComponent = player;
        GameManager::Instance = session;

        auto* hud = Create("HUD", false)->AddComponent<HudMenuListener>();
        HudMenuListener::Instance = hud;
        wheel = Create("WeaponWheel", false);
        hud->rotatingGunEmersiveUI = wheel;
        control = Create("BtnPause");
        hud->HUD_Interactables = {control};
        for (const char* name : {"MainWeapon", "SideWeapon", "ExtraWeapon", "ThrowSlot"}) {
            GameObject* slot = GameObject::Create(name, &wheel->transform());
            slot->AddComponent<engine::PointerEvents>();
            slot->AddComponent<ReadMeButton>();
        }
        Frames(60);  // the pistol is raised
        ASSERT_EQ(inventory->currentWeapon, engine::PlayerBuilder::kPistolSlot);
    }

    // Finds a slot by name even while the wheel is closed, because the search includes inactive
    // children. It returns a reference, so an unknown name throws instead of giving null.
    engine::PointerEvents& Slot(const char* name) const {
        for (auto* slot : wheel->GetComponentsInChildren<engine::PointerEvents>(true)) {
            if (slot->gameObject().name() == name) return *slot;
        }
        throw std::logic_error(name);
    }

    engine::WeaponInventory* inventory = nullptr;
    GameObject* wheel = nullptr;
    GameObject* control = nullptr;
};

TEST_F(WeaponWheelTest, EnteringOpensTheWheelAndReleasingSelectsTheSlotLastEntered) {
    Constants.currentWeapon = 3;
    struct Case {
        std::vector<const char*> entered;
        int selected;
    };
    // The order matters, since the cases share one inventory: the last expects 3 because the
    // ExtraWeapon case left 3 in hand. Run first, it would find the pistol (2) instead.
    const std::vector<Case> cases{
        {{"MainWeapon"}, 5},
        {{"MainWeapon", "SideWeapon"}, 1},
        {{"ExtraWeapon"}, 3},
        {{"SideWeapon", "ThrowSlot"}, 3},  // no selection: the weapon held before stays
    };
    for (const Case& c : cases) {
        wheel->SetActive(true);  // opened by the HUD
        for (const char* name : c.entered) ASSERT_TRUE(Slot(name).Enter());
        // Entering alone must not select or close anything: the wheel stays open and the HUD
        // control stays hidden until the release.
        EXPECT_TRUE(wheel->activeSelf());
        EXPECT_FALSE(control->activeSelf());
        Slot(c.entered.back()).Up();
        Frames(60);
        EXPECT_EQ(inventory->currentWeapon, c.selected) << c.entered.back();
        EXPECT_FALSE(wheel->activeSelf());
        EXPECT_TRUE(control->activeSelf());
    }
}

TEST_F(WeaponWheelTest, AReleaseWithoutANewEnterSelectsByTheSlotLastEntered) {
    wheel->SetActive(true);
    Slot("SideWeapon").Enter();
    Slot("SideWeapon").Up();
    Frames(60);
    // Puts the pistol back directly, so that a 1 at the end must come from the second release. Had
    // the slot under the release decided, MainWeapon would have given 5.
    inventory->currentWeapon = engine::PlayerBuilder::kPistolSlot;
    wheel->SetActive(true);
    Slot("MainWeapon").Up();  // released over another slot, never entered since
    Frames(60);
    EXPECT_EQ(inventory->currentWeapon, 1);
}

// Feeds the detector simulated touches and reads the result from the player's zoom flag, which one
// double tap flips.
class DoubleClickTouchTest : public BehaviourFixture {
protected:
    void SetUp() override {
        player = Create("FPSPlayer", false)->AddComponent<FPSPlayer>();
        detector = Create("DoubleTap")->AddComponent<DoubleClickTouch>();
        // At 64 frames a second 0.3 s is about 19 frames. Default taps begin 5 frames apart (2
        // down, 3 after), well inside it.
        detector->MaxDubbleTapTime = 0.3f;
        detector->player = player;
        Frames(1);
    }
    // A finger down for two frames and lifted, then `gapFrames` frames with no finger.
    void Tap(int gapFrames = 2) {
        Driver().touchScreen().Begin(0, {100, 100});
        Frames(2);
        Driver().touchScreen().End(0);
        // The extra frame is the one in which the lift is seen; the gap is counted after it.
        Frames(1 + gapFrames);
    }

    FPSPlayer* player = nullptr;
    DoubleClickTouch* detector = nullptr;
};

// The third tap tells the two possible counts apart: if it paired with the second, the zoom would
// already go off there. It goes off at the fourth, so the count restarts after each pair.
TEST_F(DoubleClickTouchTest, TwoQuickTapsToggleTheZoomOnceAndAThirdStartsANewCount) {
    Tap();
    Tap();
    EXPECT_TRUE(player->zoomed);
    Tap();
    EXPECT_TRUE(player->zoomed);
    Tap();
    EXPECT_FALSE(player->zoomed);
}

TEST_F(DoubleClickTouchTest, TapsFartherApartThanTheWindowOrWithTwoFingersCountNothing) {
    Tap(30);  // about half a second without a finger: the window of 0.3 s expires
    Tap(30);
    EXPECT_FALSE(player->zoomed);
    // Two rounds, because two counted taps are what it takes to flip the zoom.
    for (int i = 0; i < 2; ++i) {
        Driver().touchScreen().Begin(0, {100, 100});
        Driver().touchScreen().Begin(1, {300, 100});
        Frames(2);
        Driver().touchScreen().End(0);
        Driver().touchScreen().End(1);
        Frames(3);
    }
    EXPECT_FALSE(player->zoomed);
    // The zoom flag alone would miss a single counted tap, so the counter is checked as well.
    EXPECT_EQ(detector->TapCount, 0);
}

TEST_F(BehaviourFixture, LongClickLogsAPressHeldLongerThanHalfASecondOnRelease) {
    Create("LongClick")->AddComponent<LongClick>();
    Frames(1);
    // 32 frames are exactly 0.5 s and must not count as long, so the limit is exclusive; 38 frames
    // are about 0.59 s.
    for (const auto& [frames, logged] : std::vector<std::pair<int, int>>{{32, 0}, {38, 1}}) {  // 0.5 s, ~0.6 s
        log.Clear();
        Driver().PressMouseButton(0);
        Frames(frames);
        Driver().ReleaseMouseButton(0);
        EXPECT_EQ(log.Count("Long Pressed  "), 0) << "a held press is not reported";
        Frames(1);
        EXPECT_EQ(log.Count("Long Pressed  "), logged) << frames;
    }
}

TEST_F(BehaviourFixture, TypingAppendsToWhatTheFieldHoldsOnEveryActivation) {
    GameObject* object = Create("Typewriter", false);
    auto* field = Create("Field")->AddComponent<engine::Text>();
    field->text = "Hi ";
    auto* typing = object->AddComponent<TextWordByWordEnabler>();
    // Text and target are set while the object is inactive, because activation types the first
    // character at once, before any frame runs.
    typing->contentText = "abc";
    typing->textField = field;
    object->SetActive(true);
    EXPECT_EQ(field->text, "Hi a");
    Frames(64);
    EXPECT_EQ(field->text, "Hi abc");
    object->SetActive(false);
    object->SetActive(true);
    Frames(64);
    // The second activation adds to the "Hi abc" already there instead of starting again from "Hi
    // ".
    EXPECT_EQ(field->text, "Hi abcabc");
}

TEST_F(BehaviourFixture, TurnOffItemHidesThreeSecondsOfGameTimeAfterEachActivation) {
    GameObject* item = Create("Item", false);
    item->AddComponent<TurnOffItem>();
    engine::Time::SetTimeScale(0.0f);
    item->SetActive(true);
    Frames(64 * 5);
    EXPECT_TRUE(item->activeSelf()) << "frozen time holds it on screen";
    engine::Time::SetTimeScale(1.0f);
    // 190 frames are about 2.97 s, just short of the limit; the 3 frames that follow make 193,
    // about 3.02 s. The 5 s spent at time scale 0 must not count towards it.
    Frames(64 * 3 - 2);
    EXPECT_TRUE(item->activeSelf());
    Frames(3);
    EXPECT_FALSE(item->activeSelf());
    item->SetActive(true);
    Frames(64 * 3 + 1);
    EXPECT_FALSE(item->activeSelf());
}

// Each activation flashes the image at its own colour again, fading while the game runs, then hides it.
TEST_F(BehaviourFixture, FadeOutItemFadesItsImageAfterEachActivationThenHides) {
    GameObject* flash = Create("Flash", false);
    auto* image = flash->AddComponent<engine::Image>();
    // An alpha below 1 shows that the fade starts from the image's own value: half way it is 0.4 *
    // (1 - 16/32) = 0.2.
    image->color = engine::Color{1.0f, 0.8f, 0.1f, 0.4f};
    flash->AddComponent<FadeOutItem>()->fadeSeconds = 0.5f;
    // The second pass starts after a fade has run to its end, so finding 0.4 again proves that
    // activation restores the alpha.
    for (int activation = 0; activation < 2; ++activation) {
        SCOPED_TRACE(activation);
        flash->SetActive(true);
        EXPECT_FLOAT_EQ(image->color.a, 0.4f);
        engine::Time::SetTimeScale(0.0f);
        Frames(64);
        EXPECT_FLOAT_EQ(image->color.a, 0.4f) << "frozen time holds it";
        engine::Time::SetTimeScale(1.0f);
        Frames(16);
        EXPECT_NEAR(image->color.a, 0.2f, 1e-4f) << "half way";
        EXPECT_FLOAT_EQ(image->color.r, 1.0f);
        // 16 + 15 = 31 frames leave the flash visible; the 32nd completes the 0.5 s and hides it.
        Frames(15);
        EXPECT_TRUE(flash->activeSelf());
        Frames(1);
        EXPECT_FALSE(flash->activeSelf());
    }
}

// A flash shown in bullet time is over as soon as at full speed: a person sees it end.
TEST_F(BehaviourFixture, FadeOutItemEndsAsSoonInSlowedTime) {
    GameObject* flash = Create("Flash", false);
    flash->AddComponent<engine::Image>()->color = engine::Color{0.1f, 0.9f, 0.2f, 0.3f};
    flash->AddComponent<FadeOutItem>()->fadeSeconds = 0.5f;
    engine::Time::SetTimeScale(0.35f);
    flash->SetActive(true);
    // 32 frames are 0.5 s of real time but only 0.175 s of game time at scale 0.35, so a fade
    // counted in game time would still be showing.
    Frames(32);
    EXPECT_FALSE(flash->activeSelf());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(BehaviourFixture, AplhaImageClickLetsTapsOnNearlyTransparentPixelsThrough) {
    GameObject* object = Create("Wheel");
    auto* image = object->AddComponent<engine::Image>();
    object->AddComponent<AplhaImageClick>();
    EXPECT_TRUE(image->IsRaycastLocationValid(0.05f)) << "before its first frame every pixel catches taps";
    Frames(1);
    EXPECT_FALSE(image->IsRaycastLocationValid(0.05f));
    // With 0.05 refused and 0.1 accepted, the threshold lies above 0.05 and no higher than 0.1.
    EXPECT_TRUE(image->IsRaycastLocationValid(0.1f));
}

}  // namespace

namespace {

// Every step of the blink hides the image: it goes once, for the four waits of 0.5 to 1 s, and comes back.
TEST_F(BehaviourFixture, BlinkHidesTheImageForItsFourWaitsAndThenShowsIt) {
    auto* image = Create("Lamp")->AddComponent<engine::Image>();
    // The blink sits on an object of its own, so hiding the lamp does not deactivate the component
    // that has to show it again.
    Create("Blinker")->AddComponent<Blink>()->imgToToggle = image;
    std::vector<bool> seen{true};
    int hiddenFrames = 0;
    // Five seconds outlast the longest possible blink, four waits of 1 s.
    for (int frame = 0; frame < 64 * 5; ++frame) {
        Frames(1);
        const bool shown = image->gameObject().activeSelf();
        hiddenFrames += shown ? 0 : 1;
        // Only changes are recorded, so the list gives the order of states whatever the random
        // lengths of the waits.
        if (shown != seen.back()) seen.push_back(shown);
    }
    EXPECT_EQ(seen, std::vector<bool>({true, false, true}));
    // Four waits of at least 0.5 s make 128 frames; four of at most 1 s make 256, with one frame
    // to spare.
    EXPECT_GE(hiddenFrames, 64 * 2);
    EXPECT_LE(hiddenFrames, 64 * 4 + 1);
}

TEST_F(BehaviourFixture, ABlinkStoppedHalfwayLeavesTheImageShown) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        auto* image = Create("Lamp")->AddComponent<engine::Image>();
        GameObject* blinker = Create("Blinker");
        blinker->AddComponent<Blink>()->imgToToggle = image;
        // 20 frames are about 0.31 s, less than the shortest wait of 0.5 s, so the image is surely
        // still hidden when the blink is stopped.
        Frames(20);
        ASSERT_FALSE(image->gameObject().activeSelf());
        if (destroyed) {
            engine::Object::Destroy(blinker);
        } else {
            blinker->SetActive(false);
        }
        Frames(1);
        EXPECT_TRUE(image->gameObject().activeSelf());
    }
}

class DoubleClickMouseTest : public BehaviourFixture {
protected:
    void SetUp() override {
        auto* hud = Create("HUD", false)->AddComponent<HudMenuListener>();
        HudMenuListener::Instance = hud;
        toast = Create("DialogueBox", false);
        hud->dialogueBox = toast;
        GameObject::Create("Text", &toast->transform())->AddComponent<engine::Text>();
        clicks = Create("Clicks");
        clicks->AddComponent<DoubleClickMouse>();
        Frames(1);
    }
    // One frame with the button down and one for the release, so two presses lie 2 + `framesAfter`
    // frames apart.
    void Click(int framesAfter) {
        Driver().PressMouseButton(0);
        Frames(1);
        Driver().ReleaseMouseButton(0);
        Frames(1 + framesAfter);
    }

    GameObject* toast = nullptr;
    GameObject* clicks = nullptr;
};

TEST_F(DoubleClickMouseTest, TwoClicksWithinAFifthOfASecondShowTheToast) {
    // The presses are 6 frames apart, about 0.09 s.
    Click(4);
    Click(0);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(toast->GetComponentInChildren<engine::Text>(true)->text, "DOUBLE CLICKED !!!");
}

TEST_F(DoubleClickMouseTest, SlowClicksAndAHeldFingerAreNoDoubleClick) {
    // Here they are 22 frames apart, about 0.34 s, and so beyond the 0.2 s window.
    Click(20);
    Click(20);
    EXPECT_FALSE(toast->activeSelf());
    Driver().touchScreen().Begin(0, {50, 50});
    Frames(30);
    EXPECT_FALSE(toast->activeSelf()) << "a finger held down is not a click per frame";
    Driver().touchScreen().End(0);
    Frames(30);
    EXPECT_FALSE(toast->activeSelf());
}

TEST_F(DoubleClickMouseTest, ADetectionStoppedByDeactivationStillLetsTheNextDoubleClickThrough) {
    Click(0);
    clicks->SetActive(false);  // the detection of that click stops halfway
    Frames(1);
    clicks->SetActive(true);
    // About 0.31 s pass, so the interrupted click is too old to pair with the next one. The toast
    // must then come from the two new clicks, which fails if the stopped detection still counts as
    // running.
    Frames(20);
    Click(4);
    Click(0);
    EXPECT_TRUE(toast->activeSelf());
}

}  // namespace
