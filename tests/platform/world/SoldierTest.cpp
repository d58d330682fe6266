// Soldiers: closing in and firing with line of sight, hit zones and the game's damage rule,
// death into a ragdoll announced once, and the roster of the living.
#include "WorldFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"

using namespace engine;

namespace {

// Tests reach a soldier through its NpcBrain and strike it through the HitZone of a named body
// part, the way a shot would arrive.
class Soldiers : public test::WorldTest {
protected:
    NpcBrain* Soldier(Vector3 position) { return soldiers.Build(position)->GetComponent<NpcBrain>(); }
    // Looks the part up among the soldier's children and dereferences it unchecked, so `part` must
    // be a name the builder gives, such as "Head" or "LeftLeg".
    static HitZone& Zone(NpcBrain& soldier, const char* part) {
        return *soldier.transform().Find(part)->gameObject().GetComponent<HitZone>();
    }
    // A hit by the player travelling along +Z, with no attacker transform and not from an
    // explosion. The fifth value marks it as the player's, which makes the zones scale it.
    static DamageHit PlayerHit(float damage) {
        return DamageHit{damage, Vector3(0, 0, 1), Vector3(0, 1, -5), nullptr, true, false};
    }
};

// The distance is taken between the two origins, and the player's lies 0.9 m up. At 12 m along the
// ground it is about 12.03 m, which the tolerance of 0.1 allows for.
TEST_F(Soldiers, WalksToTheAttackRangeAndShootsThePlayer) {
    test::PlayerDamage* player = Player(Vector3(0, 0, 30));
    NpcBrain* soldier = Soldier(Vector3(0));
    // With full accuracy each shot lands, so counting hits counts shots.
    soldier->accuracy = 1.0f;
    soldier->fireRate = 0.5f;
    soldier->damage = 7.0f;
    engine.RunFor(6.0);  // 18 m at 3 m/s closes to 12 m
    const float distance = glm::length(player->transform().position() - soldier->transform().position());
    EXPECT_NEAR(distance, soldier->attackRange, 0.1f);
    EXPECT_NEAR(soldier->transform().position().y, 0.0f, 1e-4f);
    EXPECT_GT(glm::dot(soldier->transform().forward(), Vector3(0, 0, 1)), 0.99f);

    // Drops whatever was fired during the approach, so the next two seconds hold exactly 2 / 0.5 =
    // 4 shots.
    player->hits.clear();
    engine.RunFor(2.0);
    ASSERT_EQ(player->hits.size(), 4u);  // one shot every 0.5 s
    EXPECT_EQ(player->hits[0].damage, 7.0f);
    EXPECT_EQ(player->hits[0].attacker.Get(), &soldier->transform());
    EXPECT_FALSE(player->hits[0].isMeleeAttack);
    // Once in range the soldier stands and shoots; it does not creep closer.
    EXPECT_NEAR(glm::length(player->transform().position() - soldier->transform().position()), distance, 1e-3f);
}

// The third case separates sight from aim: with accuracy 0 the soldier sees the player but hits
// nothing.
TEST_F(Soldiers, FiresOnlyWithLineOfSightAndHitsByAccuracy) {
    const struct {
        bool wall;
        float accuracy;
        bool hits;
    } cases[] = {{false, 1.0f, true}, {true, 1.0f, false}, {false, 0.0f, false}};
    for (const auto& c : cases) {
        GameObject* wall = c.wall ? Box(Vector3(0, 1.5f, 4), Vector3(6, 3, 0.5f), "Wall") : nullptr;
        test::PlayerDamage* player = Player(Vector3(0, 0, 8));
        NpcBrain* soldier = Soldier(Vector3(0));
        // Without this the soldier could walk and change its line past the wall during the two
        // seconds.
        soldier->moveSpeed = 0.0f;
        soldier->accuracy = c.accuracy;
        engine.RunFor(2.0);
        SCOPED_TRACE(testing::Message() << "wall " << c.wall << " accuracy " << c.accuracy);
        EXPECT_EQ(soldier->HasLineOfSight(), !c.wall);
        EXPECT_EQ(!player->hits.empty(), c.hits);
        // The cases share one engine, so each removes its own wall, player and soldier. The list
        // needs one common pointer type, and `wall` is null in the cases without one.
        for (Object* object : {static_cast<Object*>(wall), static_cast<Object*>(&player->gameObject()),
                               static_cast<Object*>(&soldier->gameObject())}) {
            if (object) Object::Destroy(object);
        }
        // Lets the destruction take effect, so that the next case does not meet the old player.
        engine.Step(0.02);
    }
}

// A friendly soldier goes through three states: idle until used, following at `followDistance`,
// then walking to a point the roster hands to its followers.
TEST_F(Soldiers, FriendlySoldierFollowsWhenCommandedAndTakesMoveOrders) {
    Player(Vector3(0, 0, 20));
    NpcBrain* friendly = Soldier(Vector3(0));
    friendly->faction = NpcBrain::kFriendlyFaction;
    engine.RunFor(1.0);
    EXPECT_EQ(friendly->transform().position(), Vector3(0));  // waits until used
    friendly->followOnUse = true;
    friendly->CommandNpc();
    engine.RunFor(8.0);
    EXPECT_NEAR(friendly->transform().position().z, 20.0f - friendly->followDistance, 0.05f);
    // Three seconds at 3 m/s cover up to 9 m, enough to reach the point and stop there.
    roster->MoveFollowersTo(Vector3(5, 0, 17));
    engine.RunFor(3.0);
    EXPECT_NEAR(glm::length(friendly->transform().position() - Vector3(5, 0, 17)), 0.0f, 0.15f);
}

// The flag is worked out during a frame, so a step has to follow each change of position or
// rotation before it is read.
TEST_F(Soldiers, ReportsThePlayerBehindIt) {
    Player(Vector3(0, 0, -5));
    NpcBrain* soldier = Soldier(Vector3(0));
    soldier->faction = NpcBrain::kFriendlyFaction;  // stands still, facing +Z
    engine.Step(0.02);
    EXPECT_TRUE(soldier->playerIsBehind);
    soldier->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), Vector3(0, 1, 0)));
    engine.Step(0.02);
    EXPECT_FALSE(soldier->playerIsBehind);
}

// The chest passes the player's damage on unchanged, 10 for 10, and the leg passes three quarters,
// 6 for 8. The head multiplies it by 6, so a player's hit of 2 there would cost 12, where this one
// costs 2.
TEST_F(Soldiers, HitZonesScaleOnlyThePlayersDamageThenAnnounceTheHit) {
    NpcBrain* soldier = Soldier(Vector3(0));
    engine.Step(0.02);
    NpcHealth& health = *soldier->npcHealth;
    EXPECT_TRUE(Zone(*soldier, "Head").IsHead());
    EXPECT_FALSE(Zone(*soldier, "Chest").IsHead());

    Zone(*soldier, "Chest").TakeDamage(PlayerHit(10));
    EXPECT_FLOAT_EQ(health.hitPoints, 90.0f);
    Zone(*soldier, "LeftLeg").TakeDamage(PlayerHit(8));
    EXPECT_FLOAT_EQ(health.hitPoints, 84.0f);
    Zone(*soldier, "Head").ApplyDamage(2, Vector3(0), Vector3(0), nullptr, false, false);
    EXPECT_FLOAT_EQ(health.hitPoints, 82.0f) << "someone else's hit lands unscaled, on the head too";

    // Every listener hears each struck zone once the soldier has taken the hit.
    struct Heard {
        std::string zone;
        float hitPoints;
        bool byExplosion;
    };
    std::vector<Heard> first, second;
    // The lambda copies the pointer, because the loop variable is gone by the time the event is
    // raised. Both listeners join after the earlier hits and so hear just the explosion.
    for (auto* heard : {&first, &second}) {
        WorldEvents::Get().zoneStruck.AddListener([heard](HitZone& zone, const DamageHit& hit) {
            // Reading the hit points inside the listener proves the order: 78 means the damage of
            // 4 was taken off before the event was raised, 82 would mean after.
            heard->push_back({zone.gameObject().name(), zone.health()->hitPoints, hit.byExplosion});
        });
    }
    Zone(*soldier, "Chest").ApplyDamage(4, Vector3(0), Vector3(0), nullptr, false, true);
    EXPECT_FLOAT_EQ(health.hitPoints, 78.0f);
    EXPECT_TRUE(health.lastHitByExplosion);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].zone, "Chest");
    EXPECT_FLOAT_EQ(first[0].hitPoints, 78.0f);
    EXPECT_TRUE(first[0].byExplosion);
    EXPECT_EQ(second.size(), 1u);
}

// Two ways to lack a target: a zone with no soldier above it, and a zone whose soldier has lost
// its link to its health.
TEST_F(Soldiers, ZoneWithoutSoldierOrHealthLogsOnceAndDoesNothing) {
    GameObject* loose = GameObject::Create("LooseZone");
    loose->AddComponent<HitZone>();
    NpcBrain* soldier = Soldier(Vector3(0));
    // Clears the link but leaves the NpcHealth component on the object, which is why the last
    // check fetches it with GetComponent.
    soldier->npcHealth = nullptr;
    engine.Step(0.02);
    LogCapture log;
    loose->GetComponent<HitZone>()->TakeDamage(PlayerHit(10));
    Zone(*soldier, "Head").TakeDamage(PlayerHit(10));
    EXPECT_EQ(log.Count("HitZone 'LooseZone'"), 1);
    EXPECT_EQ(log.Count("HitZone 'Head'"), 1);
    EXPECT_FLOAT_EQ(soldier->GetComponent<NpcHealth>()->hitPoints, 100.0f);
}

// A fatal hit works through its consequences within the call: announcement, leaving the roster,
// brain off, bodies released. The checks up to the sound therefore need no frame in between.
TEST_F(Soldiers, DeathTurnsTheSoldierIntoARagdollAndIsAnnouncedOnce) {
    Player(Vector3(0, 0, 5));
    NpcBrain* soldier = Soldier(Vector3(0));
    soldier->npcHealth->dieSound = AudioClip::Create("die", 1.0f);
    // One entry per announcement, telling whether the soldier was on the roster at that moment. A
    // single `true` means listeners still find the dying soldier there, and it leaves only
    // afterwards.
    std::vector<bool> inRosterWhenAnnounced;
    WorldEvents::Get().soldierDied.AddListener([&](NpcHealth& health) {
        inRosterWhenAnnounced.push_back(roster->Contains(*health.GetComponent<NpcBrain>()));
    });
    engine.Step(0.02);
    ASSERT_EQ(roster->Count(), 1);

    HitZone& head = Zone(*soldier, "Head");
    head.damageForce = 20.0f;
    // The head multiplies the player's damage by 6, so 20 becomes 120 against 100 hit points.
    head.TakeDamage(PlayerHit(20));  // 120 on the head
    EXPECT_TRUE(soldier->npcHealth->dead);
    EXPECT_EQ(inRosterWhenAnnounced, std::vector<bool>{true});
    EXPECT_EQ(roster->Count(), 0);
    EXPECT_FALSE(soldier->enabled());
    for (Rigidbody* body : soldier->gameObject().GetComponentsInChildren<Rigidbody>())
        EXPECT_FALSE(body->isKinematic());
    EXPECT_GT(head.myRigidbody->velocity().z, 1.0f);  // pushed along the shot
    ASSERT_EQ(engine.System<AudioSystem>().started().size(), 1u);
    EXPECT_EQ(engine.System<AudioSystem>().started()[0].clip, "die");

    // Striking the corpse must not announce the death a second time.
    Zone(*soldier, "Chest").TakeDamage(PlayerHit(50));
    EXPECT_EQ(inRosterWhenAnnounced.size(), 1u);
    // Noted before the second of simulation, since the transform moves with the falling body.
    const float headHeight = head.transform().position().y;
    engine.RunFor(1.0);
    EXPECT_LT(head.transform().position().y, headHeight - 0.5f);  // falls
    EXPECT_EQ(soldier->transform().position(), Vector3(0));       // the brain is off
}

// The corpse costs simulation time only while it falls: five bodies are simulated shortly after
// the death and none at seven seconds.
TEST_F(Soldiers, CorpseFreezesWhereItFellWithinSecondsAndAPushStillMovesIt) {
    Player(Vector3(0, 0, 30));
    NpcBrain* soldier = Soldier(Vector3(0));
    HitZone& head = Zone(*soldier, "Head");
    head.damageForce = 20.0f;
    head.TakeDamage(PlayerHit(200));
    const PhysicsWorld& physics = engine.System<PhysicsWorld>();
    const auto bodies = soldier->gameObject().GetComponentsInChildren<Rigidbody>();
    engine.RunFor(0.2);
    EXPECT_EQ(physics.simulatedBodyCount(), 5);  // gone limp
    engine.RunFor(6.8);
    EXPECT_EQ(physics.simulatedBodyCount(), 0);
    // The resting places are compared for exact equality two seconds later, because a frozen body
    // may not drift at all.
    std::vector<Vector3> fell;
    for (Rigidbody* body : bodies) {
        EXPECT_TRUE(body->isFrozen()) << body->gameObject().name();
        fell.push_back(body->transform().position());
    }
    EXPECT_LT(head.transform().position().y, 0.3f);  // knocked off onto the floor
    engine.RunFor(2.0);
    for (std::size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(bodies[i]->transform().position(), fell[i]);

    Rigidbody* chest = Zone(*soldier, "Chest").myRigidbody.Get();
    const Vector3 before = chest->transform().position();
    // VelocityChange ignores mass, so the chest starts at 3 m/s. Without friction it would cover
    // 1.5 m in half a second; the test asks for 0.3 m, which shows that a push wakes a frozen
    // body.
    chest->AddForce(Vector3(0, 0, 3), ForceMode::VelocityChange);
    engine.RunFor(0.5);
    EXPECT_GT(chest->transform().position().z, before.z + 0.3f);
}

// With nothing to turn into a ragdoll, the whole object is removed. The `soldierDied` event stays
// silent, unlike the death of a built soldier.
TEST_F(Soldiers, CharacterWithoutRagdollIsRemovedWithoutAnnouncingADeath) {
    int deaths = 0;
    WorldEvents::Get().soldierDied.AddListener([&deaths](NpcHealth&) { ++deaths; });
    GameObject* dummy = GameObject::Create("Dummy");
    dummy->AddComponent<NpcBrain>();
    auto* health = dummy->AddComponent<NpcHealth>();
    engine.Step(0.02);
    EXPECT_EQ(roster->Count(), 1);
    health->TakeDamage(PlayerHit(150));
    engine.Step(0.02);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(roster->Count(), 0);
    EXPECT_EQ(GameObject::Find("Dummy"), nullptr);
}

// The roster keeps the order of joining and takes soldiers on as they are spawned, before any
// frame runs.
TEST_F(Soldiers, RosterFollowsSpawnsDeathsAndDestruction) {
    const Template enemy = soldiers.AsTemplate("Enemy");
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 4; ++i)
        spawned.push_back(Object::Instantiate(enemy, Vector3(i * 3.0f, 0, 0), kIdentityRotation));
    ASSERT_EQ(roster->Count(), 4);
    // Three ways off the roster at once: death, destruction and deactivation. Just the first
    // soldier is left.
    spawned[1]->GetComponent<NpcHealth>()->TakeDamage(PlayerHit(500));
    Object::Destroy(spawned[2]);
    spawned[3]->SetActive(false);
    // The destroyed soldier leaves when its destruction is carried out, which takes a frame.
    engine.Step(0.02);
    ASSERT_EQ(roster->Count(), 1);
    EXPECT_EQ(roster->Npcs()[0].Get(), spawned[0]->GetComponent<NpcBrain>());
    // Reactivating puts a living soldier back at the end of the list at once, so it now stands at
    // index 1.
    spawned[3]->SetActive(true);
    spawned[1]->SetActive(false);
    spawned[1]->SetActive(true);  // the dead stay off the roster
    EXPECT_EQ(roster->Count(), 2);
    EXPECT_EQ(roster->Npcs()[1].Get(), spawned[3]->GetComponent<NpcBrain>());
}

}  // namespace
