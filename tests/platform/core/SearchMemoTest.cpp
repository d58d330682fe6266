// Searches by name and by tag keep their answers until the search mark moves: each answer must
// be the one a walk of the scene gives, after every kind of change, and with more texts asked
// than the memo keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Journal.h"

using namespace engine;

namespace {

// What a walk of the scene's live objects, in creation order, answers.
GameObject* Walk(const std::function<bool(const GameObject&)>& wanted) {
    for (Transform* transform : GameObject::FindObjectsOfType<Transform>()) {
        if (wanted(transform->gameObject())) return &transform->gameObject();
    }
    return nullptr;
}
GameObject* Named(const std::string& name) {
    return Walk([&name](const GameObject& object) { return object.name() == name; });
}
GameObject* Tagged(const std::string& tag) {
    return Walk([&tag](const GameObject& object) { return object.CompareTag(tag); });
}

struct Case {
    const char* name;
    std::function<void(GameObject& first)> change;
};

// Two objects answer to the name and the tag; each case changes the scene between searches, and
// the answer must be the walk's, in the same frame and a frame later.
TEST(SearchMemo, AnswersAsAWalkOfTheSceneAfterEveryChange) {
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
        GameObject::Create("Wanted")->SetTag("Sought");
        first->SetTag("Sought");
        ASSERT_EQ(GameObject::Find("Wanted"), first) << c.name;
        ASSERT_EQ(GameObject::FindWithTag("Sought"), first) << c.name;

        c.change(*first);
        EXPECT_EQ(GameObject::Find("Wanted"), Named("Wanted")) << c.name;
        EXPECT_EQ(GameObject::FindWithTag("Sought"), Tagged("Sought")) << c.name;
        engine.Step(0.1);
        EXPECT_EQ(GameObject::Find("Wanted"), Named("Wanted")) << c.name << ", a frame later";
        EXPECT_EQ(GameObject::FindWithTag("Sought"), Tagged("Sought")) << c.name << ", a frame later";
    }
}

TEST(SearchMemo, FindsWhatAppearsAfterANullAnswer) {
    Engine engine{test::FrameOf(0.1)};
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    engine.Step(0.1);
    GameObject* late = GameObject::Create("Late");
    EXPECT_EQ(GameObject::Find("Late"), late);
}

// More texts than the memo keeps, asked over and over, all while some are renamed away.
TEST(SearchMemo, StaysRightWithMoreTextsThanItKeeps) {
    Engine engine{test::FrameOf(0.1)};
    constexpr int kTexts = 600;
    std::vector<GameObject*> objects;
    for (int i = 0; i < kTexts; ++i) objects.push_back(GameObject::Create("Object" + std::to_string(i)));
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kTexts; ++i) {
            const std::string name = "Object" + std::to_string(i);
            ASSERT_EQ(GameObject::Find(name), Named(name)) << name << ", round " << round;
        }
        objects[static_cast<std::size_t>(round)]->SetName("Gone");
    }
}

}  // namespace
