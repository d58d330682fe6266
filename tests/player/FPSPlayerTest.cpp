/*
 * Builds a player in a small scene, drives it with engine frames, key presses, messages and direct
 * calls, and checks the health, HUD, camera effects, sounds and time scale that result. The main
 * fixture fills in the player's HUD objects and clips before the first frame, because the player's
 * set-up runs in that frame. Two clocks are in play: RunFor counts real seconds and goes on while
 * the game is frozen, whereas loops on Time::time() wait for game time, which slows with the time
 * scale. Tests that need a player without the HUD, or a stored preference in place beforehand,
 * build their own engine and player.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/framework/BleedEffect.h"
#include "platform/framework/CameraRig.h"
#include "platform/framework/HealthReadout.h"
#include "platform/framework/HungerReadout.h"
#include "platform/framework/InGameMenu.h"
#include "platform/framework/LookController.h"
#include "platform/framework/MovementController.h"
#include "platform/framework/PainFlash.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "platform/kits/MobilePostEffects.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/world/DamageArray.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "player/LevelLoadFade.h"
#include "profile/ProfileKeys.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"
#include "support/Recorded.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// The colour the readouts are created with. A readout that still has it afterwards is neither in
// its yellow nor in its red range.
const Color kNormalText{0.2f, 0.8f, 0.2f};

// The rotation angle of `rotation`, in degrees.
float AngleOf(engine::Quaternion rotation) {
    // The absolute value of w gives a quaternion and its negative, which are the same rotation,
    // the same angle, so the result stays within 0 to 180. For a quarter turn both arguments are
    // about 0.707, atan2 gives 45 degrees and doubling gives 90. Unlike an arc cosine of w, this
    // stays accurate for the small angles of a camera kick.
    return glm::degrees(2.0f *
                        std::atan2(glm::length(Vector3(rotation.x, rotation.y, rotation.z)), std::abs(rotation.w)));
}

// The player as a level scene holds it: the framework's tree, the two sound outputs, the post
// effects on the camera, the HUD readouts with their shadows, the pain flash and the fade panel.
class FPSPlayerTest : public ::testing::Test {
protected:
    FPSPlayerTest() {
        test::ResetConstants();
        // A new, empty store in memory, so no preference saved by an earlier test or on the
        // machine reaches this player.
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        root = engine::PlayerBuilder{}.Build(Vector3(0.0f, 1.0f, 0.0f));
        // The order of the two sources matters: the player takes the first for general effects and
        // the second for hit marks. The second starts fully spatial so that the set-up test can
        // see the player turn it to 0.
        root->AddComponent<engine::AudioSource>();
        root->AddComponent<engine::AudioSource>()->spatialBlend = 1.0f;
        camera = &engine::Camera::main()->transform();
        post = camera->gameObject().AddComponent<engine::MobilePostEffects>();
        // Adding the component does not yet run its set-up, so the fields below can still be
        // filled in. They must be set before the first Frame().
        player = root->AddComponent<FPSPlayer>();
        player->healthUiObj = ReadoutObject<engine::HealthReadout>("Health");
        player->healthUiObjShadow = ReadoutObject<engine::HealthReadout>("HealthShadow");
        player->hungerUiObj = ReadoutObject<engine::HungerReadout>("Hunger");
        player->hungerUiObjShadow = ReadoutObject<engine::HungerReadout>("HungerShadow");
        player->painFlashObj = PainFlashObject();
        player->levelLoadFadeObj = FadePanel();
        player->painLittle = engine::AudioClip::Create("painLittle", 0.5f);
        player->painBig = engine::AudioClip::Create("painBig", 0.5f);
        player->die = engine::AudioClip::Create("die", 1.0f);
        player->dieDrown = engine::AudioClip::Create("dieDrown", 1.0f);
        Frame();  // the player's set-up
        Frame();  // the pistol is selected before the inventory's first frame
    }

    // Makes one HUD readout: a text in the normal colour with the given readout component beside
    // it. The shadows are built the same way, so a test can compare the two texts.
    template <typename Readout>
    static GameObject* ReadoutObject(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<engine::Text>()->color = kNormalText;
        object->AddComponent<Readout>();
        return object;
    }
    static GameObject* PainFlashObject() {
        GameObject* object = GameObject::Create("PainFlash");
        object->AddComponent<engine::Image>()->color = Color(0.8f, 0.0f, 0.0f, 0.5f);
        object->AddComponent<engine::PainFlash>();
        // Starts switched off, as between hits; a hit is what turns the object on. The player
        // takes its pain colour from the image, so the half-transparent red above is also the
        // value the set-up test expects.
        object->SetActive(false);
        return object;
    }
    static GameObject* FadePanel() {
        GameObject* object = GameObject::Create("LevelLoadFade");
        object->AddComponent<engine::Image>();
        object->AddComponent<LevelLoadFade>();
        return object;
    }

    // Advances the engine by one frame of its own length, 0.02 s.
    void Frame() { engine.Step(engine.frameSeconds()); }
    // An attacker at `offset` from the player (who falls freely: the scene has no floor).
    engine::Transform* Attacker(Vector3 offset) const {
        // The position is fixed at the moment of the call and does not follow the player. Since
        // the player keeps falling, a test that runs frames between hits has to make a new
        // attacker for each hit, or the direction would drift.
        GameObject* attacker = GameObject::Create("Attacker");
        attacker->transform().SetPosition(root->transform().position() + offset);
        return &attacker->transform();
    }
    engine::MovementController& movement() const { return *root->GetComponent<engine::MovementController>(); }
    engine::WeaponUnit& held() const { return *player->WeaponUnitComponent(); }
    engine::Text& HealthText() const { return *player->healthReadout->text; }
    engine::Image& FadeImage() const { return *player->levelLoadFadeObj->GetComponent<engine::Image>(); }
    // Counts how often the named clip has been started so far. The count adds up over a test, so a
    // check on a single step compares it with the count before.
    static int Plays(const std::string& clip) { return test::StartsOf(clip); }

    // A member is built before the constructor body runs, so the engine exists when the first
    // object is created. The pointers below refer to objects in its scene and own nothing.
    engine::Engine engine{test::FramesAt50Hz()};
    GameObject* root = nullptr;
    engine::Transform* camera = nullptr;
    engine::MobilePostEffects* post = nullptr;
    FPSPlayer* player = nullptr;
};

TEST_F(FPSPlayerTest, SetUpFindsTheFrameworkPartsAndPreparesTheScreen) {
    EXPECT_EQ(player->LookControllerComponent, root->GetComponentInChildren<engine::LookController>());
    EXPECT_EQ(player->CameraRigComponent.Get(), camera->gameObject().GetComponent<engine::CameraRig>());
    EXPECT_EQ(player->WeaponInventoryComponent, root->GetComponentInChildren<engine::WeaponInventory>());
    EXPECT_TRUE(player->SightsControllerComponent);
    EXPECT_TRUE(player->bleedEffectComponent);
    EXPECT_EQ(player->postEffectsComponent, post);
    EXPECT_EQ(player->mainCamTransform, camera);
    EXPECT_FALSE(player->NpcRosterComponent) << "the scene has no NPC Manager";

    const auto sources = root->GetComponents<engine::AudioSource>();
    EXPECT_EQ(player->otherfx, sources[0]);
    EXPECT_EQ(player->hitmarkfx, sources[1]);
    // The fixture set this to 1, so 0 here is the player's own doing: hit marks are to sound the
    // same wherever the camera is.
    EXPECT_FLOAT_EQ(sources[1]->spatialBlend, 0.0f);

    // The colour given to the flash image in the fixture, alpha included; the player has read it
    // even though the object is inactive.
    EXPECT_EQ(player->PainColor, Color(0.8f, 0.0f, 0.0f, 0.5f));
    EXPECT_FALSE(player->painFlashObj->activeSelf());
    EXPECT_EQ(player->healthReadout->text->text, "100");
    EXPECT_FALSE(player->hungerUiObj->activeSelf()) << "hunger is off";
    EXPECT_TRUE(player->levelLoadFadeObj->activeSelf()) << "the level fades in";
    EXPECT_FLOAT_EQ(FadeImage().color.a, 1.0f);
}

// The player here has no readouts, flash, fade panel, clips or extra sound sources, so each call
// below goes through the paths where those references are empty.
TEST(FPSPlayerBare, APlayerWithoutHudSoundsOrSessionStillTakesHitsAndDies) {
    engine::Engine engine{test::FramesAt50Hz()};
    GameObject* root = engine::PlayerBuilder{}.Build(Vector3(0.0f));
    auto* player = root->AddComponent<FPSPlayer>();
    engine.RunFor(0.1);
    engine::LogCapture log;
    // The message expects a pointer to a DamageArray. A plain number must be turned down with a
    // log entry and cost no health.
    root->SendMessage(engine::kApplyDamageArrayMessage, 40.0f);
    EXPECT_FLOAT_EQ(player->hitPoints, 100.0f) << "a damage message without its array is ignored";
    EXPECT_TRUE(log.Contains("without a damage array"));
    // 100 - 40 + 10 leaves 70, and the later hit of 200 is fatal. Hunger is switched on in between
    // although there is no readout to show it.
    player->ApplyDamage(40.0f, nullptr, false);
    player->HealPlayer(10.0f, false);
    player->usePlayerHunger = true;
    player->ApplyDamage(200.0f, nullptr, false);
    engine.RunFor(0.5);
    EXPECT_TRUE(player->dead());
    EXPECT_FLOAT_EQ(root->GetComponent<engine::MovementController>()->inputY, 0.0f);
}

// The player's side, its weapons and effects keep apart, by the layer numbers the scenes use;
// the player still meets soldiers and the ground, and effects land on the ground.
TEST_F(FPSPlayerTest, ContactsBetweenThePlayersSideItsWeaponsAndEffectsAreOff) {
    constexpr std::pair<int, int> kApart[] = {{11, 12}, {12, 12}, {8, 2}, {8, 13}, {8, 12}, {8, 11}, {8, 10}};
    for (const auto& [a, b] : kApart) EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(a, b)) << a << "-" << b;
    // These pairs guard against switching off too much: 8 is kept from 13 while 11 still meets it,
    // and 12 is kept from itself while 13 is not.
    constexpr std::pair<int, int> kTouching[] = {{11, 13}, {11, 0}, {8, 0}, {13, 13}, {12, 0}};
    for (const auto& [a, b] : kTouching) EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(a, b)) << a << "-" << b;
}

// The stored "Game Type" lays the HUD out: the wave and warm-up readouts and their shadows show
// only in a wave game (2); a missing key, a mission game and any other number hide them.
TEST(FPSPlayerGameType, TheWaveAndWarmupReadoutsShowOnlyInAWaveGame) {
    struct Case {
        std::optional<int> stored;
        bool shown;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{1, false}, Case{2, true}, Case{-2, false}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        // The constants, the store and the stored value are all in place before the player's first
        // frame, since that is when the layout is chosen.
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        if (c.stored) engine::Prefs().SetInt(Keys::GameType, *c.stored);
        engine::Engine engine{test::FramesAt50Hz()};
        GameObject* root = engine::PlayerBuilder{}.Build(Vector3(0.0f));
        auto* player = root->AddComponent<FPSPlayer>();
        const std::array readouts{GameObject::Create("Wave"), GameObject::Create("WaveShadow"),
                                  GameObject::Create("Warmup"), GameObject::Create("WarmupShadow")};
        // Each readout starts in the opposite state from the expected one, so a player that left
        // it untouched would fail the case in both directions.
        for (GameObject* readout : readouts) readout->SetActive(!c.shown);
        player->waveUiObj = readouts[0];
        player->waveUiObjShadow = readouts[1];
        player->warmupUiObj = readouts[2];
        player->warmupUiObjShadow = readouts[3];
        engine.Step(engine.frameSeconds());
        for (const GameObject* readout : readouts) EXPECT_EQ(readout->activeSelf(), c.shown) << readout->name();
    }
}

// One call on a player with `start` health and the health and blood expected after it. Where the
// blood changes, the expected value is 1 - health / 200: 20 gives 0.9, 80 gives 0.6 and 120 gives
// 0.4.
struct VitalsCase {
    const char* name;
    float start;
    std::function<void(FPSPlayer&)> act;
    float hitPoints;
    float blood;  // the minimum blood amount afterwards; it starts at 0.3
};

TEST_F(FPSPlayerTest, VitalsAfterHitsAndHeals) {
    // A player below 1 hit point counts as dead, which is why the dead cases start at 0.5 and not
    // at 0: a hit or heal that still got through would show. The medkit case heals by the whole
    // maximum from 150 and must stop at 200.
    const VitalsCase cases[] = {
        {"hit of 10 at 30", 30.0f, [](FPSPlayer& p) { p.ApplyDamage(10.0f, nullptr, false); }, 20.0f, 0.9f},
        {"hit on a dead player", 0.5f, [](FPSPlayer& p) { p.ApplyDamage(10.0f, nullptr, false); }, 0.5f, 0.3f},
        {"hit on a dead player without hp under zero", 0.5f,
         [](FPSPlayer& p) {
             // With this off, a hit on a dead player sets the health to exactly 0 instead of
             // leaving the 0.5.
             p.showHpUnderZero = false;
             p.ApplyDamage(10.0f, nullptr, false);
         },
         0.0f, 0.3f},
        {"invulnerable", 100.0f,
         [](FPSPlayer& p) {
             p.invulnerable = true;
             p.ApplyDamage(30.0f, nullptr, false);
         },
         100.0f, 0.3f},
        {"medkit at 150", 150.0f, [](FPSPlayer& p) { p.HealPlayer(p.maximumHitPoints, false); }, 200.0f, 0.3f},
        {"pickup of 20 at 100", 100.0f, [](FPSPlayer& p) { p.HealPlayer(20.0f, false); }, 120.0f, 0.4f},
        {"negative heal is a hit", 100.0f, [](FPSPlayer& p) { p.HealPlayer(-20.0f, false); }, 80.0f, 0.6f},
        {"starvation step leaves the blood alone", 100.0f, [](FPSPlayer& p) { p.HealPlayer(-5.0f, true); }, 95.0f,
         0.3f},
        {"heal on a dead player", 0.5f, [](FPSPlayer& p) { p.HealPlayer(50.0f, false); }, 0.5f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame runs between the cases, so only the call under test can change the numbers. The
        // flags and the blood amount must be set again because earlier cases alter them, and the
        // blood amount is static and not part of the player.
        player->hitPoints = c.start;
        player->invulnerable = false;
        player->showHpUnderZero = true;
        engine::BleedEffect::SetMinBloodAmount(0.3f);
        c.act(*player);
        EXPECT_FLOAT_EQ(player->hitPoints, c.hitPoints);
        EXPECT_FLOAT_EQ(engine::BleedEffect::minBloodAmount(), c.blood);
    }
}

// The hit leaves 20, which is low enough for red digits, the big pain sound and the loss of colour
// all at once.
TEST_F(FPSPlayerTest, AHitAt30ShowsRedStartsTheEffectsAndPlaysTheBigPain) {
    player->hitPoints = 30.0f;
    player->ApplyDamage(10.0f, nullptr, false);
    EXPECT_EQ(HealthText().text, "20");
    EXPECT_EQ(player->healthUiObjShadow->GetComponent<engine::Text>()->text, "20");
    EXPECT_EQ(HealthText().color, Color::red);
    EXPECT_TRUE(post->imageFiltering);
    EXPECT_TRUE(post->vignette);
    EXPECT_EQ(Plays("painBig"), 1);
    EXPECT_FLOAT_EQ(player->timeLastDamaged, engine::Time::time());

    // The vignette blends for 0.4 s and then holds for 0.2 s. The checks fall at 0.5 s, blended
    // but still on, at 0.7 s, when it is off, and at 1.1 s, when the slower drain of colour has
    // reached its end value.
    engine.RunFor(0.5);
    EXPECT_TRUE(post->vignette) << "the pulse holds 0.2 s after its blend";
    EXPECT_NEAR(post->vignetteSoftness, 0.8f, 1e-6f);
    EXPECT_LT(post->saturation, -0.3f);
    engine.RunFor(0.2);
    EXPECT_FALSE(post->vignette) << "the vignette pulse is over";
    engine.RunFor(0.4);
    EXPECT_FLOAT_EQ(post->saturation, -0.7f);
    EXPECT_TRUE(post->imageFiltering) << "the drain leaves the filter on";
}

// Every hit flashes the pain overlay; a second hit while the first still fades starts the
// flash afresh, which the first one's end does not cut short.
TEST_F(FPSPlayerTest, EveryHitFlashesThePainOverlayAndALaterHitRestartsIt) {
    // The image is looked up once while its object is still inactive; the reference stays good
    // because hits switch the same object on and off.
    const auto& flash = *player->painFlashObj->GetComponent<engine::Image>();
    player->ApplyDamage(5.0f, nullptr, false);
    Frame();
    EXPECT_TRUE(flash.isActiveAndEnabled());
    // The flash starts at the image's own alpha of 0.5; the tolerance leaves room for one frame of
    // fading.
    EXPECT_NEAR(flash.color.a, 0.5f, 0.03f);
    // The second hit comes about 0.5 s after the first. At 0.9 s the first flash would be over,
    // yet the second is only 0.4 s old and must still be visible; another 0.5 s later it too has
    // ended.
    engine.RunFor(0.5);
    player->ApplyDamage(5.0f, nullptr, false);
    engine.RunFor(0.4);  // past the first flash's end
    EXPECT_TRUE(flash.isActiveAndEnabled());
    EXPECT_GT(flash.color.a, 0.15f);
    engine.RunFor(0.5);
    EXPECT_FALSE(flash.isActiveAndEnabled()) << "faded out";
}

// The killing hit takes health below zero; both readouts stop at 0 (and in red).
TEST_F(FPSPlayerTest, AKillingHitShowsZeroHealthNotANegativeNumber) {
    // From 5 the hits leave 1, -4 and -99. The first survives and shows its real number, and the
    // other two show 0.
    for (const float hit : {4.0f, 9.0f, 104.0f}) {
        SCOPED_TRACE(hit);
        player->hitPoints = 5.0f;
        player->ApplyDamage(hit, nullptr, false);
        EXPECT_EQ(HealthText().text, hit > 5.0f ? "0" : "1");
        EXPECT_EQ(player->healthUiObjShadow->GetComponent<engine::Text>()->text, HealthText().text);
        EXPECT_EQ(HealthText().color, Color::red);
    }
}

TEST_F(FPSPlayerTest, PainSoundsFollowDamageAndHealthAndWaitForTheTimer) {
    player->ApplyDamage(10.0f, nullptr, false);  // 100 -> 90
    EXPECT_EQ(Plays("painLittle"), 1);
    // Silent, but it still costs 10 points and brings the health to 80.
    player->ApplyDamage(10.0f, nullptr, false);
    EXPECT_EQ(Plays("painLittle") + Plays("painBig"), 1) << "the next pain waits at least half a second";
    engine.RunFor(0.8);
    // 80 - 31 = 49 is still above 40, so here it is the size of the hit that picks the big pain.
    player->ApplyDamage(31.0f, nullptr, false);
    EXPECT_EQ(Plays("painBig"), 1);
    engine.RunFor(0.8);
    player->ApplyDamage(10.0f, nullptr, false);  // 49 -> 39
    EXPECT_EQ(Plays("painBig"), 2) << "below 40 every hit hurts badly";
    engine.RunFor(0.8);
    movement().holdingBreath = true;
    player->ApplyDamage(10.0f, nullptr, false);
    EXPECT_EQ(Plays("painBig") + Plays("painLittle"), 3) << "under water only the drowning pain plays, and none is set";
}

// A hit of 40 on a player with 100 health. A block with a defence of 0.75 lets a quarter through,
// so 90 means blocked and 60 means the hit landed in full.
struct BlockCase {
    const char* name;
    bool zoomed;
    Vector3 attacker;  // none at the origin
    bool melee;
    bool blocksAnyAttack;
    float hitPoints;
};

TEST_F(FPSPlayerTest, TheHeldWeaponBlocksHitsFromAheadWhileZoomed) {
    engine::WeaponUnit& weapon = held();
    weapon.zoomIsBlock = true;
    weapon.blockDefense = 0.75f;
    weapon.blockSound = engine::AudioClip::Create("block", 0.2f);
    const Vector3 ahead(0.0f, 1.0f, 5.0f);
    const BlockCase cases[] = {
        {"ahead", true, ahead, false, true, 90.0f},
        {"ahead but not zoomed", false, ahead, false, true, 60.0f},
        {"behind", true, Vector3(0.0f, 0.0f, -5.0f), false, true, 60.0f},
        {"beside", true, Vector3(5.0f, 0.0f, 0.0f), false, true, 60.0f},
        {"no attacker", true, Vector3(0.0f), false, true, 60.0f},
        {"a shot against a melee-only block", true, ahead, false, false, 60.0f},
        {"a melee attack against a melee-only block", true, ahead, true, false, 90.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->hitPoints = 100.0f;
        player->zoomed = c.zoomed;
        weapon.blocksAnyAttack = c.blocksAnyAttack;
        // The origin stands for a hit without an attacker. Such a hit has no direction and cannot
        // be blocked, even while zoomed.
        engine::Transform* attacker = c.attacker == Vector3(0.0f) ? nullptr : Attacker(c.attacker);
        // Earlier cases have already played the block sound, so only the difference counts.
        const int blocks = Plays("block");
        player->ApplyDamage(40.0f, attacker, c.melee);
        EXPECT_FLOAT_EQ(player->hitPoints, c.hitPoints);
        EXPECT_EQ(Plays("block") - blocks, c.hitPoints == 90.0f ? 1 : 0);
        EXPECT_FALSE(player->blockState) << "a weapon whose zoom blocks drops the block state after each hit";
        engine.RunFor(1.0);  // past the pain timer
    }
    // Five of the seven cases expect 60 and so make a pain sound; the two blocked ones add none.
    // This holds only because each case waits out the pain timer.
    EXPECT_EQ(Plays("painBig") + Plays("painLittle"), 5) << "blocked hits make no pain sound";

    GameObject* sparks = GameObject::Create("BlockSparks");
    auto* burst = GameObject::Create("Burst", &sparks->transform())->AddComponent<engine::ParticleSystem>();
    // Without this the system could start by itself, and the count below would no longer show the
    // block's burst alone.
    burst->playOnAwake = false;
    // The burst takes its size from this rate as a whole number, so 12.4 gives 12 particles.
    burst->emission.rateOverTime = 12.4f;
    player->blockParticles = sparks;
    // Now the hit itself ends the zoom. In contrast to the cases above, the block state then stays
    // on after the hit.
    weapon.hitCancelsBlock = true;
    weapon.blocksAnyAttack = true;
    player->zoomed = true;
    player->ApplyDamage(10.0f, Attacker(ahead), false);
    EXPECT_EQ(burst->particleCount(), 12) << "a block bursts its particles";
    EXPECT_NEAR(glm::distance(sparks->transform().position(), camera->position()), 0.5f, 1e-4f)
        << "in first person the particles sit just in front of the camera";
    EXPECT_FALSE(player->zoomed) << "a block the hit cancels ends the zoom";
    EXPECT_TRUE(player->blockState);
}

// Kicks are compared by angle. Starting from a level camera, a blend of 0.1 towards a target turns
// the camera by a tenth of the target's angle, so the ratio of two angles is the ratio of their
// blends.
TEST_F(FPSPlayerTest, ACameraKickBlendsByDamageAndByOnly0025WhenBlocked) {
    player->painBig = player->painLittle = nullptr;  // no pain sound draws a random number
    engine::WeaponUnit& weapon = held();
    // Each kick from the same draw and a level camera: the angle is the blend times the target's.
    const auto kick = [&](float damage, engine::Transform* attacker) {
        camera->SetLocalRotation(engine::kIdentityRotation);
        // The same seed before each hit gives the same random target, which leaves the blend as
        // the only difference between two kicks.
        engine::Random::InitState(7);
        player->ApplyDamage(damage, attacker, false);
        return AngleOf(camera->localRotation());
    };
    player->zoomed = false;
    const float byTenth = kick(0.016f, nullptr);  // 0.016 / (0.016 x 10) = 0.1
    // If the reference kick were zero, the comparisons below would hold for a camera that does not
    // move at all.
    ASSERT_GT(byTenth, 0.5f);
    // 1 / 0.16 is 6.25, far over the limit, so the blend is 0.15, one and a half times the
    // reference.
    EXPECT_NEAR(kick(1.0f, nullptr), byTenth * 1.5f, 1e-3f) << "the blend stops at 0.15";
    player->zoomed = true;
    // 0.048 / 0.16 = 0.3, and a third of that is 0.1 again. The division must come before the
    // limit: cutting 0.3 to 0.15 first would give 0.05.
    EXPECT_NEAR(kick(0.048f, nullptr), byTenth, 1e-3f) << "aiming down sights divides the kick by 3";

    weapon.zoomIsBlock = true;
    weapon.blockDefense = 0.75f;
    player->hitPoints = 100.0f;
    // The zoom is still on from above, so the hit is blocked. The blend is then 0.025, a quarter
    // of the reference, whatever the damage, while the health falls by 10.
    EXPECT_NEAR(kick(40.0f, Attacker(Vector3(0.0f, 0.0f, 5.0f))), byTenth * 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(player->hitPoints, 90.0f);

    camera->gameObject().GetComponent<engine::CameraRig>()->thirdPersonActive = true;
    EXPECT_FLOAT_EQ(kick(1.0f, nullptr), 0.0f) << "no kick in third person";
}

TEST_F(FPSPlayerTest, BulletTimeKeyEasesTheGameTo035AndItsExitStepRunsOnce) {
    using engine::Time;
    player->enterBulletTimeFx = engine::AudioClip::Create("enterBulletTime", 0.5f);
    player->exitBulletTimeFx = engine::AudioClip::Create("exitBulletTime", 0.5f);
    engine::InputSystem::Current().TapKey(engine::KeyCode::B);
    engine.RunFor(0.3);
    EXPECT_TRUE(player->bulletTimeActive);
    EXPECT_FLOAT_EQ(movement().speedMult, 2.0f);
    // Each frame takes off 3 x 0.02 of the current scale, which multiplies it by 0.94. After 15
    // frames it is near 0.4, and about 17 frames reach 0.35. A constant step of 0.06 would have
    // arrived after 11 frames, before this check.
    EXPECT_GT(Time::timeScale(), 0.36f) << "the easing step shrinks with the time scale";
    engine.RunFor(0.1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.35f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 0.35f) << "physics steps with the game's time";
    // Sounds are slowed along with the game.
    EXPECT_FLOAT_EQ(player->otherfx->pitch, 0.35f);
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.35f) << "it stays there";
    EXPECT_EQ(Plays("enterBulletTime"), 1);

    engine::InputSystem::Current().TapKey(engine::KeyCode::B);
    // Long enough for the exit step to run again if it were not held back, so the single exit
    // sound below shows that it ran once.
    engine.RunFor(0.5);
    EXPECT_FALSE(player->bulletTimeActive);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(movement().speedMult, 1.0f);
    EXPECT_EQ(Plays("exitBulletTime"), 1);
    EXPECT_EQ(Plays("enterBulletTime"), 1);
}

// A level that ends in bullet time leaves the game slowed and the physics step short; the next
// level's player starts on the engine's own step, so steps do not shrink level after level.
TEST_F(FPSPlayerTest, APlayerStartsOnTheEnginesOwnPhysicsStepAfterBulletTime) {
    using engine::Time;
    engine::InputSystem::Current().TapKey(engine::KeyCode::B);
    engine.RunFor(0.5);
    // Makes sure that the short step really is in force when the level ends; otherwise the test
    // would prove nothing.
    ASSERT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 0.35f);
    engine::Object::Destroy(root);  // the level ends
    // Lets the old player go before the next is built. The time scale and step belong to the
    // engine, which lives on, so they are not reset by this alone.
    Frame();
    auto* next = engine::PlayerBuilder{}.Build(Vector3(0.0f, 1.0f, 10.0f))->AddComponent<FPSPlayer>();
    Frame();
    // Had the new player taken over the short step of 0.007 as its own, its bullet time would step
    // at 0.007 x 0.35 = 0.00245, and so on down from level to level.
    EXPECT_FLOAT_EQ(next->initialFixedTime, 0.02f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// The waits here are loops on game time, because the duration is counted in slowed seconds: one
// second of bullet time takes much longer in real time.
TEST_F(FPSPlayerTest, BulletTimeHoldsForItsGameTimeAndARunningOneIsNotExtended) {
    using engine::Time;
    player->exitBulletTimeFx = engine::AudioClip::Create("exitBulletTime", 0.5f);
    const float start = Time::time();
    player->StartCoroutine(player->ActivateBulletTime(1.0f));
    EXPECT_TRUE(player->bulletTimeActive);
    while (Time::time() < start + 0.5f) Frame();
    // If this request replaced or lengthened the running one, bullet time would still be on at
    // 1.15 s.
    player->StartCoroutine(player->ActivateBulletTime(5.0f));  // already on: no effect
    while (Time::time() < start + 0.95f) Frame();
    EXPECT_TRUE(player->bulletTimeActive);
    EXPECT_LT(Time::timeScale(), 1.0f);
    while (Time::time() < start + 1.15f) Frame();
    EXPECT_FALSE(player->bulletTimeActive) << "off once its second has passed, at the next 0.1 s check";
    Frame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Plays("exitBulletTime"), 1);
}

// The slow motion and the vignette pulse end with their routines, also when those are stopped
// halfway: the game does not stay slowed nor the view darkened.
TEST_F(FPSPlayerTest, StoppedBulletTimeAndVignettePulseAreOver) {
    player->StartCoroutine(player->ActivateBulletTime(5.0f));
    player->ApplyDamage(10.0f, nullptr, false);
    engine.RunFor(0.3);
    ASSERT_TRUE(player->bulletTimeActive);
    ASSERT_TRUE(post->vignette);
    // Both routines are stopped well before their time, bullet time after 0.3 of its 5 s and the
    // pulse while it still blends. The flags must be cleared at once, without a frame in between;
    // the time scale follows in the next one.
    player->StopAllCoroutines();
    EXPECT_FALSE(player->bulletTimeActive);
    EXPECT_FALSE(post->vignette);
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The menu and pause keys freeze the game; while it is frozen bullet time neither eases nor
// touches the physics step, and each key gives the time scale back.
TEST_F(FPSPlayerTest, MenuAndPauseKeysFreezeTheGameAndBulletTimeWaits) {
    using engine::Time;
    struct Freeze {
        const char* name;
        engine::KeyCode key;
    };
    for (const Freeze& c : {Freeze{"menu", engine::KeyCode::Tab}, Freeze{"pause", engine::KeyCode::P}}) {
        SCOPED_TRACE(c.name);
        // An unusual value, so that giving back the earlier scale can be told from simply setting
        // it to 1.
        Time::SetTimeScale(0.8f);
        engine::InputSystem::Current().TapKey(c.key);
        Frame();
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        // The key still switches bullet time on while the game is frozen. What has to wait is its
        // effect: the scale stays 0, the physics step stays whole and the entry effects have not
        // been marked as started.
        engine::InputSystem::Current().TapKey(engine::KeyCode::B);
        engine.RunFor(0.5);
        EXPECT_TRUE(player->bulletTimeActive);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
        EXPECT_FALSE(player->bullettimefxstate);
        engine::InputSystem::Current().TapKey(c.key);
        Frame();
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f) << "given back";
        Frame();
        // 0.8 - 0.048 = 0.752, one easing step from the restored scale.
        EXPECT_NEAR(Time::timeScale(), 0.8f - 3.0f * 0.02f * 0.8f, 1e-5f) << "easing again";
        // Ends bullet time again, so the second key starts from the same state as the first.
        engine::InputSystem::Current().TapKey(engine::KeyCode::B);
        engine.RunFor(0.1);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
    EXPECT_FALSE(player->InGameMenuComponent->enabled());
}

// Each zoom press is held for the given seconds of game time and let go.
TEST_F(FPSPlayerTest, SightsModesDecideWhatAReleaseDoes) {
    using Mode = engine::SightsController::ZoomMode;
    struct Presses {
        const char* name;
        Mode mode;
        std::vector<float> holds;
        std::vector<bool> aimingAfterEach;
    };
    const Presses cases[] = {
        {"hold: any release ends aiming", Mode::Hold, {0.1f, 1.0f}, {false, false}},
        {"toggle: each press flips", Mode::Toggle, {0.1f, 0.1f, 1.0f}, {true, false, true}},
        {"both: a tap keeps aiming", Mode::Both, {0.2f}, {true}},
        {"both: a tap then a tap ends it", Mode::Both, {0.2f, 0.2f}, {true, false}},
        {"both: a long hold ends on release", Mode::Both, {1.0f}, {false}},
    };
    auto& input = engine::InputSystem::Current();
    for (const Presses& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end while aiming, which would turn the next case's first press into one that
        // stops it.
        player->zoomed = false;
        player->SightsControllerComponent->zoomMode = c.mode;
        for (std::size_t i = 0; i < c.holds.size(); ++i) {
            input.PressKey(engine::KeyCode::Mouse1);
            engine.RunFor(c.holds[i]);
            EXPECT_EQ(player->zoomed, c.mode == Mode::Hold || i % 2 == 0) << "aiming while held, press " << i;
            input.ReleaseKey(engine::KeyCode::Mouse1);
            engine.RunFor(0.1);
            EXPECT_EQ(player->zoomed, c.aimingAfterEach[i]) << "after release " << i;
        }
    }
}

TEST_F(FPSPlayerTest, GoingProneEndsAimingAndNotesWhenItStopped) {
    // In Toggle mode the aim outlasts the tap, so it is going prone and not the release that ends
    // it.
    player->SightsControllerComponent->zoomMode = engine::SightsController::ZoomMode::Toggle;
    engine::InputSystem::Current().TapKey(engine::KeyCode::Mouse1);
    engine.RunFor(0.2);
    ASSERT_TRUE(player->zoomed);
    EXPECT_FALSE(player->zoomBtnState);
    engine::InputSystem::Current().PressAction(engine::InputAction::Prone);
    Frame();
    EXPECT_FALSE(player->zoomed);
    // The time of the frame in which the player went prone.
    EXPECT_FLOAT_EQ(player->zoomStopTime, engine::Time::time());
    engine::InputSystem::Current().TapKey(engine::KeyCode::Mouse1);
    engine.RunFor(0.2);
    EXPECT_FALSE(player->zoomed) << "no aiming while prone";
}

// Two hits 0.1 s apart: the first pulse turns the vignette off 0.6 s after the first hit while
// the second still runs; the second turns it off again when its own 0.6 s are over.
TEST_F(FPSPlayerTest, TwoVignettePulsesEachTurnTheVignetteOffWhenTheyEnd) {
    using engine::Time;
    const float first = Time::time();
    player->ApplyDamage(1.0f, nullptr, false);
    engine.RunFor(0.1);
    player->ApplyDamage(1.0f, nullptr, false);
    while (Time::time() < first + 0.44f) Frame();
    EXPECT_TRUE(post->vignette);
    EXPECT_LT(post->vignetteSoftness, 0.8f) << "the second pulse is still blending";
    while (Time::time() < first + 0.62f) Frame();
    EXPECT_FALSE(post->vignette) << "the first pulse is over";
    // Switched on again by hand, since the first pulse has just turned it off; otherwise the end
    // of the second pulse could not be seen.
    post->vignette = true;
    while (Time::time() < first + 0.72f) Frame();
    EXPECT_FALSE(post->vignette) << "the second pulse is over";
    EXPECT_FLOAT_EQ(post->vignetteSoftness, 0.8f);
}

// Health is red up to 25 and yellow up to 40, while a need is yellow above 65 and red above 85.
// The colour goes by the exact value and not by the digits shown: 40.5 reads "40" but already has
// the normal colour, whereas 40 itself is yellow.
TEST_F(FPSPlayerTest, ReadoutsRoundHalvesToEvenAndColourByThreshold) {
    struct Shown {
        float value;
        const char* text;
        Color health;
        Color need;
    };
    const Shown cases[] = {
        {12.5f, "12", Color::red, kNormalText},    {13.5f, "14", Color::red, kNormalText},
        {25.0f, "25", Color::red, kNormalText},    {25.5f, "26", Color::yellow, kNormalText},
        {40.0f, "40", Color::yellow, kNormalText}, {40.5f, "40", kNormalText, kNormalText},
        {65.0f, "65", kNormalText, kNormalText},   {65.5f, "66", kNormalText, Color::yellow},
        {85.0f, "85", kNormalText, Color::yellow}, {85.5f, "86", kNormalText, Color::red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        player->hitPoints = c.value;
        // A heal of nothing leaves the value as it is and only refreshes the readout; the hunger
        // update below does the same for its own.
        player->HealPlayer(0.0f, false);
        EXPECT_EQ(HealthText().text, c.text);
        EXPECT_EQ(HealthText().color, c.health);
        player->hungerPoints = c.value;
        player->UpdateHunger(0.0f);
        EXPECT_EQ(player->HungerUIText->text, c.text);
        EXPECT_EQ(player->HungerUIText->color, c.need);
    }
}

TEST_F(FPSPlayerTest, RegenerationWaitsAfterTheLastHitAndStopsAtItsCap) {
    player->regenerateHealth = true;
    player->hitPoints = 89.5f;
    // Puts the last hit far in the past, so that regeneration may start in the next frame: 89.5 +
    // 25 x 0.02 = 90.
    player->timeLastDamaged = -100.0f;
    Frame();  // 25 per second over 0.02 s
    EXPECT_FLOAT_EQ(player->hitPoints, 90.0f);
    // 1 - 90 / 200: regeneration moves the blood with the health, as a heal does.
    EXPECT_FLOAT_EQ(engine::BleedEffect::minBloodAmount(), 0.55f);

    player->invulnerable = true;
    player->ApplyDamage(5.0f, nullptr, false);  // no loss, but the quiet spell starts again
    // The quiet spell is not over after 6.9 s. Once it is, the missing 10 points take 0.4 s at 25
    // per second, so the further second is enough to reach 100.
    engine.RunFor(6.9);
    EXPECT_FLOAT_EQ(player->hitPoints, 90.0f);
    // Set by hand as a bad hit would have left them, to show that regeneration clears them. The
    // colour returns gradually and the filter goes off last, so it is still on at the first check
    // and off 1.1 s later.
    post->imageFiltering = true;
    post->saturation = -0.7f;
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(player->hitPoints, 100.0f) << "regeneration stops at maxRegenHealth";
    EXPECT_TRUE(post->imageFiltering);
    engine.RunFor(1.1);
    EXPECT_FALSE(post->imageFiltering) << "healing above 35 restores the colour";
    EXPECT_FLOAT_EQ(post->saturation, 0.0f);
}

TEST_F(FPSPlayerTest, HungerRisesToItsMaximumAndThenStarvesThePlayer) {
    player->usePlayerHunger = true;
    Frame();
    EXPECT_TRUE(player->hungerUiObj->activeSelf());
    EXPECT_TRUE(player->hungerUiObjShadow->activeSelf());

    // The three updates try both limits: 0 - 20 stays at 0, 100 - 20 gives 80, and 99.5 + 1 stops
    // at 100 instead of 100.5.
    player->UpdateHunger(-20.0f);
    EXPECT_FLOAT_EQ(player->hungerPoints, 0.0f) << "a need does not fall below 0";
    player->hungerPoints = 100.0f;
    player->UpdateHunger(-20.0f);
    EXPECT_FLOAT_EQ(player->hungerPoints, 80.0f);
    player->hungerPoints = 99.5f;
    player->UpdateHunger(1.0f);
    EXPECT_FLOAT_EQ(player->hungerPoints, 100.0f);

    // Starts the starvation count at this moment, so that 3.1 s hold exactly one step of 5 points
    // and the next 3 s one more.
    player->lastStarveTime = engine::Time::time();
    engine.RunFor(3.1);
    EXPECT_FLOAT_EQ(player->hitPoints, 95.0f) << "one starvation step after 3 seconds";
    EXPECT_TRUE(player->painFlashObj->activeSelf()) << "with a pain flash";
    EXPECT_FLOAT_EQ(player->hungerPoints, 100.0f);
    engine.RunFor(3.0);
    EXPECT_FLOAT_EQ(player->hitPoints, 90.0f);

    player->UpdateThirst(1.0f);
    EXPECT_FLOAT_EQ(player->thirstPoints, 1.0f) << "thirst counts even while its readout is off";
}

// One interval has passed by 7.5 s and a second by 14.5 s, each adding a single point, and the
// readout follows.
TEST_F(FPSPlayerTest, HungerRisesByOneEachInterval) {
    player->usePlayerHunger = true;
    engine.RunFor(7.5);
    EXPECT_FLOAT_EQ(player->hungerPoints, 1.0f);
    engine.RunFor(7.0);
    EXPECT_FLOAT_EQ(player->hungerPoints, 2.0f);
    EXPECT_EQ(player->HungerUIText->text, "2");
}

// Adds two listeners to the player's death event, so the tests can check that a death is announced
// once and that it reaches more than one listener.
class FPSPlayerDeathTest : public FPSPlayerTest {
protected:
    FPSPlayerDeathTest() {
        // The pointer is copied into the listener, since `heard` ends with each turn of the loop
        // while the counters last as long as the fixture.
        for (int* heard : {&deaths, &deathsHeardTwice}) player->died.AddListener([heard](FPSPlayer&) { ++*heard; });
        Frame();
    }
    int deaths = 0;
    int deathsHeardTwice = 0;  // a second listener hears the same single death
};

TEST_F(FPSPlayerDeathTest, AFatalHitPlaysTheDeathFreezesThePlayerAndFailsTheLevelOnce) {
    movement().inputY = 1.0f;
    movement().inputX = -1.0f;
    // Set directly, without the routine, only to see that death clears it.
    player->bulletTimeActive = true;
    engine::Transform* attacker = Attacker(Vector3(0.0f, 0.0f, -5.0f));
    // The message carries a pointer to this local, which is enough because the hit is handled
    // before SendMessage returns, as the next check shows.
    const engine::DamageArray hit{150.0f, attacker, true};
    player->gameObject().SendMessage(engine::kApplyDamageArrayMessage, &hit);
    EXPECT_TRUE(player->dead());
    EXPECT_EQ(player->playerAttacker, attacker);
    EXPECT_EQ(Plays("die"), 1);
    EXPECT_FLOAT_EQ(movement().inputX, 0.0f);
    EXPECT_FLOAT_EQ(movement().inputY, 0.0f);
    EXPECT_TRUE(movement().cancelSprint);
    EXPECT_FALSE(player->bulletTimeActive);

    // Death is asked for again by message and by direct call, and then five seconds pass; the
    // sound and both counters must stay at one.
    player->gameObject().SendMessage("Die");
    player->Die();
    engine.RunFor(5.0);
    EXPECT_EQ(Plays("die"), 1) << "death is taken once";
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(deathsHeardTwice, 1);
}

TEST_F(FPSPlayerDeathTest, StarvingBelowOneHitPointDiesOnceAndUnderWaterDrowns) {
    movement().drowning = true;
    player->usePlayerHunger = true;
    // Hunger starts at its maximum, so starvation begins without waiting for it to rise.
    player->hungerPoints = player->maxHungerPoints;
    player->hitPoints = 5.5f;
    engine.RunFor(10.0);  // three starvation steps: the first leaves 0.5, the next find the player dead
    // 5.5 - 5 = 0.5 is below one point and therefore dead, though above zero. It stays at 0.5
    // because later steps do not touch a dead player.
    EXPECT_FLOAT_EQ(player->hitPoints, 0.5f);
    EXPECT_EQ(Plays("dieDrown"), 1);
    // Drowning replaces the ordinary death sound and does not play on top of it.
    EXPECT_EQ(Plays("die"), 0);
    EXPECT_EQ(deaths, 1);
}

TEST_F(FPSPlayerTest, DeathStopsTheLevelFadeWhereItStands) {
    engine.RunFor(1.5);  // 0.8 s of hold, then part of the 1.5 s fade in
    const float alpha = FadeImage().color.a;
    // The two bounds make sure that the fade is under way, neither still holding nor finished.
    // Left alone it would end within the next two seconds and switch the panel off, so an
    // unchanged alpha shows that death stopped it.
    ASSERT_GT(alpha, 0.2f);
    ASSERT_LT(alpha, 0.9f);
    player->Die();
    engine.RunFor(2.0);
    EXPECT_FLOAT_EQ(FadeImage().color.a, alpha);
    EXPECT_TRUE(player->levelLoadFadeObj->activeSelf());
}

TEST_F(FPSPlayerTest, RestartFadesToBlackFromWhereverTheFadeIsAndFreezesThePlayer) {
    engine.RunFor(3.0);
    ASSERT_FALSE(player->levelLoadFadeObj->activeSelf()) << "the level has faded in";
    // A restart may come from a frozen game, and it has to set time running again for the fade to
    // advance.
    engine::Time::SetTimeScale(0.0f);
    movement().inputY = 1.0f;
    player->RestartMap();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(player->restarting);
    EXPECT_FLOAT_EQ(movement().inputY, 0.0f);
    EXPECT_TRUE(player->levelLoadFadeObj->activeSelf());
    // The panel was clear and switched off, so the fade to black begins close to 0 and does not
    // jump to full black.
    EXPECT_LT(FadeImage().color.a, 0.1f);
    engine.RunFor(1.25);
    EXPECT_FLOAT_EQ(FadeImage().color.a, 1.0f);
    EXPECT_EQ(FadeImage().color.r, 0.0f);
}

}  // namespace
