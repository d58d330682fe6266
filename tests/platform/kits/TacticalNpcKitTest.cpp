/*
 * Plays out damage, death and squad movement on small hand-built characters. A hit enters at a hit
 * box, is multiplied there and reaches the health above it; when the points run out, the ragdoll
 * goes limp, the kit's characterDied event fires and the brain is switched off. Followers walk to
 * a place relative to their captain until the captain dies.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/kits/SquadCaptain.h"
#include "platform/kits/SquadFollower.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/kits/TacticalHitBox.h"
#include "platform/kits/TacticalNpcKit.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/NpcBrain.h"

using namespace engine;

namespace {

// A tactical character: a brain and health on the root, a head hit box with a kinematic body
// and a ragdoll collider that stays off until death.
struct Character {
    // The head and limb are children of the root because a hit box looks for its health above
    // itself. The head's body starts kinematic and the limb's collider disabled, so that death has
    // something to change on both.
    explicit Character(Vector3 position) {
        GameObject* root = GameObject::Create("Tactical");
        root->transform().SetPosition(position);
        brain = root->AddComponent<NpcBrain>();
        brain->faction = NpcBrain::kFriendlyFaction;  // no player in these scenes to chase
        health = root->AddComponent<TacticalHealth>();
        GameObject* head = GameObject::Create("Head", &root->transform());
        head->AddComponent<BoxCollider>();
        body = head->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        hitBox = head->AddComponent<TacticalHitBox>();
        hitBox->damageMultiplier = 2.0f;
        GameObject* limb = GameObject::Create("Limb", &root->transform());
        limbCollider = limb->AddComponent<BoxCollider>();
        limbCollider->SetEnabled(false);
        health->ragdollBodies = {body};
        health->ragdollColliders = {limbCollider};
    }
    NpcBrain* brain;
    TacticalHealth* health;
    Rigidbody* body;
    TacticalHitBox* hitBox;
    BoxCollider* limbCollider;
};

TEST(TacticalNpcKit, ACharacterDiesOnceThroughItsHitBoxesIntoARagdoll) {
    Engine engine;
    Character character({0, 0, 0});
    std::vector<std::string> steps;
    // Runs in the middle of the death step and records the state at that moment: the ragdoll is
    // already limp while the brain is still enabled. Looking afterwards couldn't show this order.
    TacticalNpcKit::Get().characterDied.AddListener([&steps](TacticalHealth& health) {
        const bool limp = !health.ragdollBodies[0]->isKinematic() && health.ragdollColliders[0]->enabled();
        steps.push_back(limp && health.brain->enabled() ? "limp, brain still on" : "out of order");
    });
    engine.Step(0.02);

    DamageHit hit;
    hit.damage = 30.0f;
    character.hitBox->TakeDamage(hit);
    // 30 x 2 takes 60 off a starting 100.
    EXPECT_FLOAT_EQ(character.health->hitPoints, 40.0f) << "the hit box doubles";
    // 20 x 2 removes exactly the 40 points left, so reaching zero already counts as death. No
    // engine step follows before the checks: the whole death step happens inside this call.
    character.hitBox->ApplyDamage(20.0f);
    EXPECT_EQ(steps, std::vector<std::string>{"limp, brain still on"});
    EXPECT_TRUE(character.health->dead());
    EXPECT_FALSE(character.brain->enabled());
    EXPECT_FALSE(character.health->enabled());

    // Hits on a dead character are tried by both routes, through the hit box and straight on the
    // health.
    character.hitBox->ApplyDamage(50.0f);
    character.health->ApplyDamage(50.0f);
    EXPECT_EQ(steps.size(), 1u) << "the death step runs once";
}

TEST(TacticalNpcKit, AHitBoxWithoutHealthLosesTheHitAndSaysSo) {
    Engine engine;
    LogCapture log;
    auto* box = GameObject::Create("Crate")->AddComponent<TacticalHitBox>();
    box->ApplyDamage(10.0f);
    EXPECT_TRUE(log.Contains("TacticalHitBox 'Crate' has no TacticalHealth above it"));
}

TEST(TacticalNpcKit, FollowersKeepFormationAroundTheirCaptainUntilItFalls) {
    Engine engine(EngineSettings{.frameSeconds = 0.05});
    Character captain({0, 0, 0});
    auto* leader = captain.brain->gameObject().AddComponent<SquadCaptain>();
    Character member({10, 0, 0});
    auto* follower = member.brain->gameObject().AddComponent<SquadFollower>();
    follower->formationOffset = {2, 0, 0};
    leader->SetSquad({follower});
    EXPECT_EQ(follower->captain.Get(), leader);

    // A quarter turn about y carries the offset (2, 0, 0) to (0, 0, -2), which is where the
    // follower, starting 10 m away, has to end up.
    captain.brain->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    engine.RunFor(5.0);
    EXPECT_NEAR(glm::distance(follower->transform().position(), Vector3(0, 0, -2)), 0.0f, 0.3f)
        << "the offset turns with the captain";

    captain.health->ApplyDamage(1000.0f);
    // Moved 20 m off after its death, so a follower still tracking it would visibly set out; hence
    // the exact comparison below.
    captain.brain->transform().SetPosition({-20, 0, 0});
    const Vector3 before = follower->transform().position();
    engine.RunFor(1.0);
    EXPECT_EQ(follower->transform().position(), before) << "a fallen captain leads no one";
}

}  // namespace
