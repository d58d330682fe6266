/*
 * Exercises the object tree: how transforms compose world placement from their parents, how
 * components and objects are searched for, how messages travel, and how Refs and rotations behave.
 * Objects are made through static calls that take no engine, so each test that needs objects
 * constructs its Engine first. Transforms and searches keep answers between calls, so several
 * tests ask before a change as well as after it, to catch an answer that went stale.
 */
#include "Journal.h"

#include "platform/core/Rotation.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <tuple>

using namespace engine;
using test::Journal;
using test::Recorder;

namespace {

// Compares each component within 1e-4, because turning and scaling leave rounding errors that an
// exact comparison would trip over. A failure prints both vectors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

// A turn of +90 degrees about Y: it carries (0, 0, 1) to (1, 0, 0) and (1, 0, 0) to (0, 0, -1).
const Quaternion kQuarterTurnLeft = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));

TEST(Transforms, WorldPlacementComposesParentPositionRotationAndScale) {
    Engine engine;
    Transform& parent = GameObject::Create("parent")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(kQuarterTurnLeft);
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("child", &parent)->transform();
    child.SetLocalPosition({0, 0, 1});

    // The parent's scale applies first, then its rotation, then its position: (0, 0, 1) doubles to
    // (0, 0, 2), turns to (2, 0, 0) and moves to (12, 0, 0).
    ExpectNear(child.position(), {12, 0, 0});  // parent's forward is +X after the turn
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});

    // A world position is converted back into the parent's space. The offset from the parent is
    // (0, 4, 0), which lies on the axis of the turn, so only the scale of 2 divides it.
    child.SetPosition({10, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, 0});
    // The parent stays turned, so the child's local rotation has to cancel the parent's for the
    // world rotation to be the identity.
    child.SetRotation(kIdentityRotation);
    ExpectNear(child.forward(), {0, 0, 1});
}

// World values are kept between reads: each change above a transform (a local change of any
// ancestor, a new parent, leaving a parent) must show in the next read below it.
TEST(Transforms, AChangeAboveShowsInTheNextReadBelow) {
    Engine engine;
    Transform& root = GameObject::Create("root")->transform();
    Transform& middle = GameObject::Create("middle", &root)->transform();
    Transform& leaf = GameObject::Create("leaf", &middle)->transform();
    leaf.SetLocalPosition({0, 0, 1});
    // Reads every world value so that it is kept before the next change. Without these reads an
    // assertion could pass merely because no old value was there to be returned.
    const auto readAll = [&] { return std::tuple(leaf.position(), leaf.rotation(), leaf.lossyScale()); };
    ExpectNear(std::get<0>(readAll()), {0, 0, 1});

    root.SetLocalPosition({5, 0, 0});
    ExpectNear(leaf.position(), {5, 0, 1});
    readAll();
    // The leaf sits one unit ahead of the middle, so the turn swings it from (5, 0, 1) to (6, 0,
    // 0).
    middle.SetLocalRotation(kQuarterTurnLeft);
    ExpectNear(leaf.position(), {6, 0, 0});
    ExpectNear(leaf.forward(), {1, 0, 0});
    readAll();
    // The root's scale stretches the leaf's offset from 1 to 3 but does not move the root itself:
    // 5 + 3 = 8.
    root.SetLocalScale({3, 3, 3});
    ExpectNear(leaf.position(), {8, 0, 0});
    ExpectNear(leaf.lossyScale(), {3, 3, 3});
    readAll();
    // This undoes the quarter turn, so the tripled offset points along +Z again.
    middle.Rotate({0, -90, 0});
    ExpectNear(leaf.position(), {5, 0, 3});

    Transform& other = GameObject::Create("other")->transform();
    other.SetPosition({0, 10, 0});
    readAll();
    // With false the local placement is kept, so the old root's move and scale drop out: (0, 10,
    // 0) + (0, 0, 1).
    middle.SetParent(&other, false);
    ExpectNear(leaf.position(), {0, 10, 1});
    readAll();
    // With true the world placement survives the detaching, and the former parent's move on the
    // next line must no longer reach the leaf.
    middle.SetParent(nullptr, true);
    other.SetPosition({0, 0, 0});
    ExpectNear(leaf.position(), {0, 10, 1});
}

TEST(Transforms, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    Engine engine;
    Transform& parent = GameObject::Create("parent")->transform();
    parent.SetPositionAndRotation({5, 0, 0}, kQuarterTurnLeft);
    Transform& object = GameObject::Create("object")->transform();
    object.SetPosition({1, 2, 3});

    // Without a second argument the world placement is kept, so the local values are worked out
    // anew against the moved and turned parent.
    object.SetParent(&parent);
    ExpectNear(object.position(), {1, 2, 3});
    ExpectNear(object.forward(), {0, 0, 1});
    object.SetParent(nullptr);
    ExpectNear(object.position(), {1, 2, 3});

    // While the object has no parent its local and world positions are equal, so (1, 2, 3) now
    // becomes an offset inside the parent.
    object.SetParent(&parent, false);
    ExpectNear(object.localPosition(), {1, 2, 3});
    EXPECT_EQ(parent.GetChild(0), &object);
    // An index past the last child answers null.
    EXPECT_EQ(parent.GetChild(1), nullptr);

    LogCapture log;
    // The object is a child of parent at this point, so accepting the call would close a loop. It
    // is logged instead, and parent stays a root.
    parent.SetParent(&object);
    EXPECT_EQ(parent.parent(), nullptr) << "a cycle is refused";
    EXPECT_TRUE(log.Contains("under its own descendant"));
}

TEST(Transforms, ChildrenAreFoundByNameAndPath) {
    Engine engine;
    Transform& hud = GameObject::Create("HUD")->transform();
    Transform& main = GameObject::Create("HUD_Main", &hud)->transform();
    Transform& label = GameObject::Create("Kills", &main)->transform();
    EXPECT_EQ(hud.Find("HUD_Main"), &main);
    // A slash steps one level down: HUD_Main is matched under hud, then Kills under HUD_Main.
    EXPECT_EQ(hud.Find("HUD_Main/Kills"), &label);
    EXPECT_EQ(hud.Find("Kills"), nullptr) << "only direct children without a path";
    // A path that fails at its last name answers null, not the deepest object it reached.
    EXPECT_EQ(hud.Find("HUD_Main/Nope"), nullptr);
}

struct Health final : Component {};
struct Marker final : Component {};

TEST(Components, AreFoundOnTheObjectInChildrenAndInParents) {
    Engine engine;
    GameObject* soldier = GameObject::Create("soldier");
    GameObject* spine = GameObject::Create("spine", &soldier->transform());
    GameObject* head = GameObject::Create("head", &spine->transform());
    auto* health = soldier->AddComponent<Health>();
    auto* marker = head->AddComponent<Marker>();

    EXPECT_EQ(soldier->GetComponent<Health>(), health);
    // GetComponent looks at the object alone; the marker sits two levels further down.
    EXPECT_EQ(soldier->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(soldier->GetComponentInChildren<Marker>(), marker);
    EXPECT_EQ(head->GetComponentInParent<Health>(), health);
    EXPECT_EQ(marker->GetComponentInParent<Marker>(), marker) << "the search starts at the object itself";

    // The marker's own object stays switched on, but its parent is now inactive, which is enough
    // to hide it from the plain search. Passing true includes inactive objects.
    spine->SetActive(false);
    EXPECT_EQ(soldier->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(soldier->GetComponentInChildren<Marker>(true), marker);
    EXPECT_EQ(soldier->GetComponentsInChildren<Component>(true).size(), 5u) << "3 transforms, health, marker";
}

// Type searches through a base class, an interface beside Component, and a component whose
// Component part does not sit at the start of the object; each asked twice, since the second
// answer comes from what the first one learnt.
struct Weapon : Component {};
struct Rifle final : Weapon {};
// Shares no base with Component, so a search for it has to cross from the component to its other
// base.
struct Aimable {
    virtual ~Aimable() = default;
    int aimPoints = 7;
};
struct Scope final : Aimable, Component {};

TEST(Components, AreFoundByBaseClassAndInterfaceAlikeOnEveryAsking) {
    Engine engine;
    GameObject* player = GameObject::Create("player");
    auto* rifle = player->AddComponent<Rifle>();
    auto* scope = player->AddComponent<Scope>();
    for (int asking = 0; asking < 2; ++asking) {
        SCOPED_TRACE(asking);
        EXPECT_EQ(player->GetComponent<Weapon>(), rifle);
        EXPECT_EQ(player->GetComponent<Rifle>(), rifle);
        EXPECT_EQ(player->GetComponent<Scope>(), scope);
        Aimable* aimable = player->GetComponent<Aimable>();
        // The cast shifts the pointer to the Aimable part of the Scope, which is the address the
        // search must return. The address of the Component part would compare unequal.
        EXPECT_EQ(aimable, static_cast<Aimable*>(scope));
        // Stops the test here on null, since the next line reads through the pointer.
        ASSERT_NE(aimable, nullptr);
        EXPECT_EQ(aimable->aimPoints, 7);
        EXPECT_EQ(player->GetComponent<Health>(), nullptr);
        EXPECT_EQ(player->GetComponents<Weapon>(), std::vector<Weapon*>{rifle});
        EXPECT_EQ(GameObject::FindObjectsOfType<Aimable>(), std::vector<Aimable*>{scope});
    }
}

TEST(Finding, SeesActiveObjectsByNameTagAndTypeInCreationOrder) {
    Engine engine;
    GameObject* first = GameObject::Create("EnemySpawner");
    first->SetTag("EnemySpawner");
    GameObject* second = GameObject::Create("EnemySpawner");
    second->SetTag("EnemySpawner");
    // Shares the tag and has a Health of its own, so being inactive is the only thing that keeps
    // it out of the tag and type answers.
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("EnemySpawner");
    hidden->AddComponent<Health>();
    hidden->SetActive(false);
    auto* health = second->AddComponent<Health>();

    // Both spawners match, and the one created first wins.
    EXPECT_EQ(GameObject::Find("EnemySpawner"), first);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("EnemySpawner"), first);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("EnemySpawner"), (std::vector<GameObject*>{first, second}));
    EXPECT_EQ(GameObject::FindObjectOfType<Health>(), health);
    EXPECT_EQ(GameObject::FindObjectsOfType<Health>().size(), 1u);

    // The object exists until the frame ends, but searches pass over it from this call on.
    Object::Destroy(first);
    EXPECT_EQ(GameObject::FindWithTag("EnemySpawner"), second) << "a destroyed object is no longer found";
}

// Searches keep their answer between changes: every kind of change to what a search can see,
// made after the same search ran, shows in its next answer.
TEST(Finding, AnswersFollowEveryChangeMadeAfterTheLastSearch) {
    Engine engine;
    GameObject* group = GameObject::Create("group");
    GameObject* first = GameObject::Create("first", &group->transform());
    auto* health = first->AddComponent<Health>();
    // Runs a search by name, by tag and by type together, so that each has an answer to keep when
    // the next change comes.
    const auto search = [] {
        return std::tuple(GameObject::Find("target"), GameObject::FindWithTag("Target"),
                          GameObject::FindObjectOfType<Health>(), GameObject::FindObjectsOfType<Health>().size());
    };
    EXPECT_EQ(search(), std::tuple(nullptr, nullptr, health, 1u));

    first->SetName("target");
    first->SetTag("Target");
    EXPECT_EQ(search(), std::tuple(first, first, health, 1u));
    // Hides first through its parent, without a change to first itself.
    group->SetActive(false);
    EXPECT_EQ(search(), std::tuple(nullptr, nullptr, nullptr, 0u));
    group->SetActive(true);
    // The result is dropped on purpose: the call only refreshes the kept answers, so that the
    // creation below has something to outdate.
    search();
    GameObject* second = GameObject::Create("target");
    auto* secondHealth = second->AddComponent<Health>();
    // The single answers stay with first, which is older; only the count of Health components
    // grows.
    EXPECT_EQ(search(), std::tuple(first, first, health, 2u));
    // Takes the component and leaves its object, so name and tag still lead to first while the
    // type search moves on to secondHealth.
    Object::Destroy(health);
    EXPECT_EQ(search(), std::tuple(first, first, secondHealth, 1u));
    engine.Step(0.0);
    search();
    Object::Destroy(first);
    // The second object was never given the tag, so the tag search comes up empty while the name
    // search falls through to it.
    EXPECT_EQ(search(), std::tuple(second, nullptr, secondHealth, 1u));
    // A step of zero length still ends a frame and deletes first for good. The answers must stay
    // the same across the deletion.
    engine.Step(0.0);
    EXPECT_EQ(search(), std::tuple(second, nullptr, secondHealth, 1u));
}

TEST(Finding, AnswersFromAnEngineThatWentAreNotKept) {
    {
        // This engine goes away at the end of the block, after both searches found something. A
        // kept answer would then point at a deleted object.
        Engine engine;
        GameObject::Create("target")->AddComponent<Health>();
        ASSERT_NE(GameObject::Find("target"), nullptr);
        ASSERT_NE(GameObject::FindObjectOfType<Health>(), nullptr);
    }
    Engine engine;
    EXPECT_EQ(GameObject::Find("target"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Health>(), nullptr);
}

TEST(Finding, LayersStayWithinTheMatrix) {
    Engine engine;
    LogCapture log;
    GameObject* object = GameObject::Create("object");
    object->SetLayer(31);
    // The highest layer is 31, so this call is logged and refused, and the object keeps the layer
    // it had.
    object->SetLayer(32);
    EXPECT_EQ(object->layer(), 31);
    EXPECT_TRUE(log.Contains("layer 32 is outside 0..31"));
}

// Writes the damage it is sent into the journal under its object's name, for instance "body:25".
// It returns true for ApplyDamage and false for other messages.
class Listener final : public Component {
public:
    explicit Listener(Journal& journal) : journal_(journal) {}
    bool OnMessage(std::string_view name, const std::any& argument) override {
        if (name != "ApplyDamage") return false;
        // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
        // match exactly: an int 25 would be journaled as "?".
        const float* damage = std::any_cast<float>(&argument);
        journal_.Add(gameObject().name(), damage ? std::to_string(static_cast<int>(*damage)).c_str() : "?");
        return true;
    }

private:
    // Held by reference, so the test declares the journal ahead of the engine: locals are
    // destroyed in reverse order, and the listeners go first.
    Journal& journal_;
};

TEST(Messages, ReachHandlersOnTheObjectOrUpItsParentsWithoutNeedingOne) {
    Journal journal;
    Engine engine;
    GameObject* player = GameObject::Create("player");
    player->AddComponent<Listener>(journal);
    GameObject* body = GameObject::Create("body", &player->transform());
    body->AddComponent<Listener>(journal);
    GameObject* hand = GameObject::Create("hand", &body->transform());

    // The hand has no handler and SendMessage does not climb, so the message is simply lost.
    hand->SendMessage("ApplyDamage", 10.0f);
    EXPECT_TRUE(journal.Take().empty());
    // A handler that returns true does not stop the climb: body gets the message first, then
    // player.
    hand->SendMessageUpwards("ApplyDamage", 25.0f);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"body:25", "player:25"}));
    body->SendMessage("Heal");
    body->SetActive(false);
    body->SendMessage("ApplyDamage", 5.0f);
    EXPECT_TRUE(journal.Take().empty()) << "an inactive object gets no messages";
}

// Publishes itself through a static Ref when it wakes. The Ref outlives the component and reads
// null after the deletion, so no OnDestroy is needed to clear it.
class Manager final : public Component {
public:
    static inline Ref<Manager> Instance;
    void Awake() override { Instance = this; }
};

TEST(Refs, ReadNullOnceTheTargetIsDeletedAndStaticInstancesClearThemselves) {
    Engine engine;
    GameObject* object = GameObject::Create("manager");
    object->AddComponent<Manager>();
    const Ref<GameObject> ref(object);
    // A Ref to a derived type converts to a Ref to its base and still leads to the same component.
    const Ref<Component> asBase = Manager::Instance;
    ASSERT_TRUE(Manager::Instance);
    EXPECT_EQ(asBase.Get(), Manager::Instance.Get());

    Object::Destroy(object);
    EXPECT_TRUE(ref) << "until the end of the frame";
    engine.Step(0.02);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Manager::Instance);
    EXPECT_EQ(Manager::Instance, nullptr);

    // Created right after the deletion, so that it can take over the freed slot.
    GameObject* next = GameObject::Create("next");
    EXPECT_FALSE(ref) << "a new object in the same slot is not the old one";
    EXPECT_NE(Ref<GameObject>(next), ref);
}

}  // namespace

namespace {

TEST(Rotations, EulerAnglesRoundTripInTheEngineOrder) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 90, 0}, {0, 0, 45}, {10, 200, 30}, {350, 45, 120}, {80, 10, 5}};
    for (const Vector3& angles : cases) {
        const Quaternion rotation = Rotation::Euler(angles);
        const Quaternion back = Rotation::Euler(Rotation::EulerAngles(rotation));
        // A quaternion and its negation describe the same rotation, so the dot product may be 1 or
        // -1. Rotations are compared here instead of angles, because different triples can give
        // the same rotation.
        EXPECT_NEAR(std::abs(glm::dot(rotation, back)), 1.0f, 1e-5f) << angles.x << " " << angles.y << " " << angles.z;
    }
    ExpectNear(Rotation::EulerAngles(Rotation::Euler(10, 200, 30)), {10, 200, 30});
    ExpectNear(Rotation::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
    ExpectNear(Rotation::Euler(-90, 0, 0) * Vector3(0, 0, 1), {0, 1, 0});  // a negative pitch looks up
}

TEST(Rotations, LookAtAndRotateTurnTheForwardAxis) {
    Engine engine;
    Transform& gun = GameObject::Create("gun")->transform();
    gun.SetPosition({1, 0, 1});
    // The target lies straight behind the starting direction: (1, 0, -5) - (1, 0, 1) = (0, 0, -6).
    gun.LookAt({1, 0, -5});
    ExpectNear(gun.forward(), {0, 0, -1});
    ExpectNear(gun.up(), {0, 1, 0});
    gun.LookAt({1, 10, 1});  // straight up: the up hint is parallel, a fallback keeps it valid
    ExpectNear(gun.forward(), {0, 1, 0});

    Transform& prop = GameObject::Create("prop")->transform();
    prop.SetEulerAngles({0, 30, 0});
    // Turns about the same axis add up: 30 + 60 = 90 degrees, which brings forward to +X.
    prop.Rotate({0, 60, 0});
    ExpectNear(prop.eulerAngles(), {0, 90, 0});
    ExpectNear(prop.forward(), {1, 0, 0});
}

}  // namespace
