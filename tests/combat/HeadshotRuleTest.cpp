/*
 * Sends hits into a soldier's hit zones and checks what follows: scaled damage, score and popup
 * for a headshot, the stored challenge ladder, and the sound and bullet time of a close kill. Hit
 * delivers the damage through the zone, and the tests read the outcome from the soldier's health,
 * Constants, the preferences, the popup list and the recorded sounds. Constants and the preference
 * store are global, so the fixture renews both before it builds the scene. Tests that loop over
 * cases either reset what they share or compare differences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/HeadshotRule.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/SoldierBuilder.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"
#include "support/Recorded.h"

using engine::HitZone;
using engine::Vector3;

namespace {

// A soldier 10 m in front of the player, the headshot rule, and popups that count themselves.
class HeadshotRuleTest : public ::testing::Test {
protected:
    // Constants and preferences are replaced first so that the player, soldier and rule are built
    // on fresh values. Two frames then run before a test touches them.
    HeadshotRuleTest() {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        for (const char* path : {"Menus/HeadShot", "Menus/ChallangeCompleted"}) {
            // The factory notes its path on each creation, which is how the tests count popups. It
            // captures `path` by value; the pointer stays valid because it points to a string
            // literal.
            engine::Resources::Register(path, [this, path] {
                created.emplace_back(path);
                return engine::GameObject::Create(path);
            });
        }
        player = engine::PlayerBuilder{}.Build(Vector3(0.0f, 1.0f, 0.0f))->AddComponent<FPSPlayer>();
        soldier = engine::SoldierBuilder{}.Build(Vector3(0.0f, 0.0f, 10.0f))->GetComponent<engine::NpcBrain>();
        engine::GameObject::Create("Rules")->AddComponent<HeadshotRule>();
        engine.Step(engine.frameSeconds());
        engine.Step(engine.frameSeconds());
    }

    // The part must exist on the soldier and carry a HitZone, since both results are dereferenced
    // unchecked.
    HitZone& Zone(const char* part) const {
        return *soldier->transform().Find(part)->gameObject().GetComponent<HitZone>();
    }
    engine::NpcHealth& health() const { return *soldier->npcHealth; }
    // A hit from `from` by the player (or not), delivered as the weapons and blasts do.
    void Hit(HitZone& zone, float damage, bool byPlayer = true, bool byExplosion = false,
             Vector3 from = Vector3(0.0f, 1.6f, 0.0f)) const {
        engine::DamageHit hit;
        hit.damage = damage;
        hit.direction = Vector3(0.0f, 0.0f, 1.0f);
        hit.attackerPosition = from;
        hit.attacker = &player->transform();
        hit.byPlayer = byPlayer;
        hit.byExplosion = byExplosion;
        // The hit enters at the zone and not at NpcHealth, because the multiplier and the headshot
        // handling depend on the zone.
        zone.TakeDamage(hit);
    }
    int Created(const std::string& path) const {
        return static_cast<int>(std::count(created.begin(), created.end(), path));
    }
    // The count lives in the preferences, so it outlasts ResetConstants and carries over between
    // the cases of a test.
    static int HeadshotCount() { return engine::Prefs().GetInt(Keys::Chlng_headshot, 0); }

    engine::Engine engine{test::FramesAt50Hz()};
    std::vector<std::string> created;
    FPSPlayer* player = nullptr;
    engine::NpcBrain* soldier = nullptr;
};

// One hit of 10 points on a zone with a given multiplier, and what it should cause.
struct ZoneCase {
    const char* name;
    float multiplier;
    bool byPlayer;
    float hitPointsLost;  // of a 10-point hit
    bool headshot;
};

// The multiplier applies only to the player's hits, and a headshot needs one strictly above 5. The
// last row keeps the head's multiplier but not the player: 10 points are lost instead of 60, with
// no score, popup or count.
TEST_F(HeadshotRuleTest, OnlyThePlayersHitsAreScaledAndOnlyAboveFiveOnesAreHeadshots) {
    const ZoneCase cases[] = {
        {"a head hit by the player", 6.0f, true, 60.0f, true},
        {"exactly 5 is no head", 5.0f, true, 50.0f, false},
        {"a body hit by the player", 1.0f, true, 10.0f, false},
        {"a head hit by someone else passes unchanged", 6.0f, false, 10.0f, false},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ResetConstants();
        // Refilled for each case; the largest loss, 10 * 6 = 60, leaves the soldier alive.
        health().hitPoints = 100.0f;
        created.clear();
        // Taken before the hit because headshots from earlier rows stay in the stored count.
        const int counted = HeadshotCount();
        // The chest is used on purpose: with a multiplier of 6 it counts as a head, so the
        // multiplier decides and not the body part.
        HitZone& zone = Zone("Chest");
        zone.damageMultiplier = c.multiplier;
        Hit(zone, 10.0f, c.byPlayer);
        EXPECT_FLOAT_EQ(100.0f - health().hitPoints, c.hitPointsLost);
        EXPECT_EQ(Constants.headshotScore, c.headshot ? 10 : 0);
        EXPECT_EQ(Created("Menus/HeadShot"), c.headshot ? 1 : 0);
        EXPECT_EQ(HeadshotCount() - counted, c.headshot ? 1 : 0);
    }
}

// The head multiplies 5 by 6, taking 80 to 50, 20 and -10. Each hit scores 10, hence 30. Three
// hits stay below the ladder's first stage at six, so the stored count is not reset.
TEST_F(HeadshotRuleTest, EveryHeadHitCountsNotOnlyTheOneThatKills) {
    health().hitPoints = 80.0f;
    for (int hit = 0; hit < 3; ++hit) Hit(Zone("Head"), 5.0f);  // 30 each: only the third kills
    EXPECT_TRUE(health().dead);
    EXPECT_EQ(Constants.headshotScore, 30);
    EXPECT_EQ(HeadshotCount(), 3);
    EXPECT_EQ(Created("Menus/HeadShot"), 3);
}

// Three stages are passed in turn, after 6, 15 and 40 head hits. Each sets its own flag, shows one
// popup and sets the count back to zero, so the hits of one stage do not help the next.
TEST_F(HeadshotRuleTest, TheLadderCompletesAtSixThenNeedsFifteenMoreThenForty) {
    auto& prefs = engine::Prefs();
    health().hitPoints = 1.0e9f;
    const auto headHits = [this](int count) {
        // A hit of zero damage still counts as a head hit, so the soldier can take over a hundred
        // of them without dying.
        for (int i = 0; i < count; ++i) Hit(Zone("Head"), 0.0f);
    };
    headHits(5);
    EXPECT_EQ(prefs.GetInt(Keys::Chlng(1), 0), 0);
    headHits(1);
    EXPECT_EQ(prefs.GetInt(Keys::Chlng(1), 0), 1);
    EXPECT_EQ(HeadshotCount(), 0) << "the count starts again";
    EXPECT_EQ(Created("Menus/ChallangeCompleted"), 1);
    headHits(14);
    EXPECT_EQ(prefs.GetInt(Keys::Chlng(8), 0), 0);
    headHits(1);
    EXPECT_EQ(prefs.GetInt(Keys::Chlng(8), 0), 1);
    headHits(40);
    EXPECT_EQ(prefs.GetInt(Keys::Chlng(15), 0), 1);
    EXPECT_EQ(Created("Menus/ChallangeCompleted"), 3);
    // 45 is more than the last stage's 40, so a ladder that still reset its count would show here.
    headHits(45);
    EXPECT_EQ(HeadshotCount(), 45) << "every stage done: the ladder counts on";
}

// One kill setup. `effects` says whether the sound and bullet time are expected.
struct KillEffectsCase {
    const char* name;
    bool sound;
    bool alreadyPlayed;
    bool kills;
    float distance;
    bool byExplosion;
    bool effects;
};

// The first row meets every condition, and each later row breaks just one, so a failure points at
// the condition concerned. The distance limit is strict: 14.9 passes and 15 does not.
TEST_F(HeadshotRuleTest, KillEffectsNeedASoundAFirstCloseKillNotByABlast) {
    const KillEffectsCase cases[] = {
        {"a close kill", true, false, true, 14.9f, false, true},
        {"no headshot sound", false, false, true, 5.0f, false, false},
        {"played before", true, true, true, 5.0f, false, false},
        {"the soldier lives", true, false, false, 5.0f, false, false},
        {"15 units away", true, false, true, 15.0f, false, false},
        {"an explosion", true, false, true, 5.0f, true, false},
    };
    for (const KillEffectsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new soldier for each case, since the previous one may be dead and its head already
        // marked as played.
        engine::GameObject* body = engine::SoldierBuilder{}.Build(Vector3(0.0f, 0.0f, 30.0f));
        engine.Step(engine.frameSeconds());
        HitZone& head = *body->transform().Find("Head")->gameObject().GetComponent<HitZone>();
        head.headshotSound = c.sound ? engine::AudioClip::Create("headshot", 0.6f) : nullptr;
        head.played = c.alreadyPlayed;
        // A chance of 1 takes the random draw out of this test.
        head.slowMoKillChance = 1.0f;
        head.slowMoTime = 0.5f;
        // The head turns 10 points into 60, which kills a soldier with 10 hit points and leaves
        // one with 1000 standing.
        body->GetComponent<engine::NpcHealth>()->hitPoints = c.kills ? 10.0f : 1000.0f;
        const int sounds = test::StartsOf("headshot");
        // The attacker is placed straight in front of the head, so the distance to it is exactly
        // the one in the row.
        Hit(head, 10.0f, true, c.byExplosion, head.transform().position() - Vector3(0.0f, 0.0f, c.distance));
        EXPECT_EQ(test::StartsOf("headshot") - sounds, c.effects ? 1 : 0);
        // The mark is set when the effects run and otherwise stays as it was.
        EXPECT_EQ(head.played, c.effects || c.alreadyPlayed);
        EXPECT_EQ(player->bulletTimeActive, c.effects);
        engine.RunFor(3.0);  // the bullet time's half second of slowed game time ends
        // Bullet time left over from this case would spoil the next one, so the test stops here.
        ASSERT_FALSE(player->bulletTimeActive);
    }
}

// Twenty seeds at each chance compare the outcome with the draw itself. With chance 0.5, a draw of
// 0.3 starts bullet time and 0.7 does not; with chance 1 every draw starts it.
TEST_F(HeadshotRuleTest, BulletTimeStartsWhenTheDrawIsAtMostTheChance) {
    for (const float chance : {0.0f, 0.5f, 1.0f}) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "chance " << chance << ", seed " << seed);
            engine::GameObject* body = engine::SoldierBuilder{}.Build(Vector3(0.0f, 0.0f, 5.0f));
            engine.Step(engine.frameSeconds());
            HitZone& head = *body->transform().Find("Head")->gameObject().GetComponent<HitZone>();
            head.headshotSound = engine::AudioClip::Create("headshot", 0.6f);
            head.slowMoKillChance = chance;
            head.slowMoTime = 0.2f;
            engine::Random::InitState(seed);
            const float draw = engine::Random::value();
            // Seeding again makes the hit see the same number as `draw`. This holds only while the
            // chance is the first thing drawn during the hit; an earlier draw would shift the
            // sequence.
            engine::Random::InitState(seed);
            Hit(head, 100.0f);
            EXPECT_EQ(player->bulletTimeActive, draw <= chance);
            // Lets the 0.2 s bullet time run out before the next seed is tried.
            engine.RunFor(0.5);
        }
    }
}

}  // namespace
