/*
 * Holds a KeptComponent to one rule: whatever happens to an object between two looks, the kept
 * answer equals what GetComponent finds at that moment. A table of changes runs against a new
 * engine and Holder for each case, with a look before the first change, after each change and a
 * frame later. The second test takes one kept answer from object to object, through null, and on
 * to a successor of a deleted object.
 */
#include "platform/core/KeptComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Journal.h"

using namespace engine;

namespace {

// Probe is the type searched for; Bystander only occupies a place in front of it.
class Probe : public Component {};
class Bystander : public Component {};

// An object holding two probes behind another component; each case changes it between looks,
// and after every change the kept answer must be the one a fresh search gives.
struct Holder {
    // Member initializers run from top to bottom, so this order is the order in which the
    // components are added. Moving a line would change which probe a search meets first.
    GameObject* object = GameObject::Create("Holder");
    Bystander* bystander = object->AddComponent<Bystander>();
    Probe* first = object->AddComponent<Probe>();
    Probe* second = object->AddComponent<Probe>();
};

// The changes run one after another with a comparison after each, so a case of two steps also
// checks the state between them.
struct Case {
    const char* name;
    std::vector<std::function<void(Holder&, Engine&)>> changes;
};

void Step(Engine& engine) { engine.Step(0.1); }

const Case kCases[] = {
    {"the first marked for destruction in the frame", {[](Holder& h, Engine&) { Object::Destroy(h.first); }}},
    {"the first deleted at the frame's end", {[](Holder& h, Engine& e) {
         Object::Destroy(h.first);
         Step(e);
     }}},
    {"both deleted, then another added",
     {[](Holder& h, Engine& e) {
          Object::Destroy(h.first);
          Object::Destroy(h.second);
          Step(e);
      },
      [](Holder& h, Engine&) { h.object->AddComponent<Probe>(); }}},
    {"another added behind the first", {[](Holder& h, Engine&) { h.object->AddComponent<Probe>(); }}},
    {"the object deactivated and reactivated",
     {[](Holder& h, Engine&) { h.object->SetActive(false); }, [](Holder& h, Engine&) { h.object->SetActive(true); }}},
    {"the first disabled", {[](Holder& h, Engine&) { h.first->SetEnabled(false); }}},
    {"a bystander destroyed", {[](Holder& h, Engine&) { Object::Destroy(h.bystander); }}},
};

TEST(KeptComponent, AnswersAsAFreshSearchAfterEveryChange) {
    for (const Case& c : kCases) {
        Engine engine{test::FrameOf(0.1)};
        Holder holder;
        const Ref<GameObject> object(holder.object);
        const KeptComponent<Probe> kept;
        // This look fills the kept answer. Without it the changes below would have nothing to make
        // stale.
        ASSERT_EQ(kept.Of(*object), holder.first) << c.name;
        for (const auto& change : c.changes) {
            change(holder, engine);
            EXPECT_EQ(kept.Of(*object), object->GetComponent<Probe>()) << c.name;
            // Ends the frame, so a probe that was only marked for destruction is now deleted, and
            // a pointer still kept to it would dangle.
            Step(engine);
            EXPECT_EQ(kept.Of(*object), object->GetComponent<Probe>()) << c.name << ", a frame later";
        }
    }
}

TEST(KeptComponent, AnotherObjectOrANullOneIsAskedAfresh) {
    Engine engine{test::FrameOf(0.1)};
    Holder holder;
    GameObject* bare = GameObject::Create("Bare");
    const KeptComponent<Probe> kept;
    EXPECT_EQ(kept.Of(*holder.object), holder.first);
    EXPECT_EQ(kept.Of(*bare), nullptr);
    EXPECT_EQ(kept.Of(nullptr), nullptr);
    // Returns to the first object, which must not inherit the null answers of the two looks
    // before.
    EXPECT_EQ(kept.Of(*holder.object), holder.first);

    // Deleted and its slot taken by a new object: the new one is searched, not mistaken for the old.
    Object::Destroy(holder.object);
    Step(engine);
    GameObject* successor = GameObject::Create("Successor");
    Probe* fresh = successor->AddComponent<Probe>();
    EXPECT_EQ(kept.Of(*successor), fresh);
}

}  // namespace
