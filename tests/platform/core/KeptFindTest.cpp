/*
 * Compares KeptFind, by name and by tag, with a fresh GameObject search after each kind of scene
 * change. Every case builds its own engine and two matching objects, lets both searches settle on
 * the first, applies the change, and compares at once and a frame later. The last test starts from
 * a null answer instead.
 */
#include "platform/core/KeptFind.h"

#include <gtest/gtest.h>

#include <functional>

#include "Journal.h"

using namespace engine;

namespace {

// The change receives the object that both searches found, and reaches the parent through it where
// it needs to.
struct Case {
    const char* name;
    std::function<void(GameObject& first)> change;
};

// Two objects answer to the name and the tag; each case changes the scene between looks, and the
// kept answer must be the one a fresh search gives, in the same frame and a frame later.
TEST(KeptFind, AnswersAsAFreshSearchAfterEveryChange) {
    const Case cases[] = {
        {"the first destroyed", [](GameObject& first) { Object::Destroy(&first); }},
        {"the first deactivated", [](GameObject& first) { first.SetActive(false); }},
        {"the first renamed and retagged",
         [](GameObject& first) {
             first.SetName("Other");
             first.SetTag("Other");
         }},
        {"a parent deactivated", [](GameObject& first) { first.transform().parent()->gameObject().SetActive(false); }},
        {"an unrelated object made", [](GameObject&) { GameObject::Create("Bystander"); }},
    };
    for (const Case& c : cases) {
        Engine engine{test::FrameOf(0.1)};
        GameObject* parent = GameObject::Create("Parent");
        GameObject* first = GameObject::Create("Wanted", &parent->transform());
        // The second match is created later and outside the parent, so it remains to be found when
        // the first object or its parent drops out.
        GameObject::Create("Wanted")->SetTag("Sought");
        first->SetTag("Sought");
        const KeptFind byName(KeptFind::By::kName, "Wanted");
        const KeptFind byTag(KeptFind::By::kTag, "Sought");
        // These two looks fill the kept answers before the change, and fix that the older object
        // wins.
        ASSERT_EQ(byName.Get(), first) << c.name;
        ASSERT_EQ(byTag.Get(), first) << c.name;

        c.change(*first);
        EXPECT_EQ(byName.Get(), GameObject::Find("Wanted")) << c.name;
        EXPECT_EQ(byTag.Get(), GameObject::FindWithTag("Sought")) << c.name;
        // Ending the frame deletes an object that was only marked until now, so a pointer kept to
        // it would dangle.
        engine.Step(0.1);
        EXPECT_EQ(byName.Get(), GameObject::Find("Wanted")) << c.name << ", a frame later";
        EXPECT_EQ(byTag.Get(), GameObject::FindWithTag("Sought")) << c.name << ", a frame later";
    }
}

TEST(KeptFind, FindsWhatAppearsAfterANullAnswer) {
    Engine engine{test::FrameOf(0.1)};
    const KeptFind search(KeptFind::By::kName, "Late");
    // Null is an answer too, and it must not stick once a matching object is created.
    EXPECT_EQ(search.Get(), nullptr);
    engine.Step(0.1);
    GameObject* late = GameObject::Create("Late");
    EXPECT_EQ(search.Get(), late);
}

}  // namespace
