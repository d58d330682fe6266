/*
 * Checks the cutscene and death cameras, the handler of animation events and the objectives list
 * by stepping a bare engine at 50 frames a second. There is no common fixture: a test creates its
 * engine before its objects, and Glide bundles the two for the cutscene tests. Components are
 * driven through their public fields, direct calls or messages sent by name, and the results are
 * read from positions, active flags and counters.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/AnimationHandler.h"
#include "combat/CutsceneManager.h"
#include "combat/ObjectivesManager.h"
#include "combat/TDM_DeathCamEnabler.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

// A cutscene manager with its two cameras ten metres apart, nothing else of the level.
struct Glide {
    // The engine member is initialised before this body runs, so it already exists when the first
    // object is created. The animation camera stays at the origin, which makes the starting gap
    // 10. Both cameras are assigned before the first step, so the manager has them from its first
    // frame.
    Glide() {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        GameObject* main = GameObject::Create("Main Camera");
        main->transform().SetPosition(Vector3(10, 0, 0));
        GameObject* animation = GameObject::Create("Animation Camera");
        manager = GameObject::Create("Cutscene")->AddComponent<CutsceneManager>();
        manager->mainCamera = &main->transform();
        manager->animationCamera = &animation->transform();
        engine.Step(engine.frameSeconds());
    }
    float Gap() const { return glm::distance(manager->animationCamera->position(), manager->mainCamera->position()); }

    engine::Engine engine{test::FramesAt50Hz()};
    CutsceneManager* manager = nullptr;
};

TEST(CutsceneManager, GlideGrowsWithFrameTimeTimesTimeScaleOverPointEightAtQuarterRateForHalfScale) {
    for (const float scale : {1.0f, 0.5f}) {
        Glide glide;
        Time::SetTimeScale(scale);
        glide.manager->snapCameraToPosition = true;
        glide.engine.RunFor(0.4);  // real seconds
        // The scale enters twice, once through the scaled frame time and once as a factor. After
        // 0.4 real seconds t is 0.4 / 0.8 = 0.5 at full scale and 0.4 * 0.25 / 0.8 = 0.125 at half
        // scale.
        EXPECT_NEAR(glide.manager->t, 0.4f * scale * scale / 0.8f, 0.02f) << "time scale " << scale;
        Time::SetTimeScale(1.0f);
    }
}

TEST(CutsceneManager, SecondHandOverOfASceneLandsAlmostAtOnce) {
    Glide glide;
    const auto gapAfterSevenFrames = [&glide] {
        // Puts the camera back at the origin, so both hand-overs start from the same gap of 10 and
        // differ only in the t they begin with.
        glide.manager->animationCamera->SetPosition(Vector3(0.0f));
        glide.manager->StartCoroutine(glide.manager->UnParentFromBody());
        for (int frame = 0; frame < 7; ++frame) glide.engine.Step(glide.engine.frameSeconds());
        const float gap = glide.Gap();
        // The gap is already measured; these extra 0.6 s let t grow further, and the second call
        // starts from that value.
        glide.engine.RunFor(0.6);
        return gap;
    };
    // The lambda changes the state of glide, so the order of these two calls matters: the same
    // seven frames leave over 3 metres the first time and almost nothing the second.
    EXPECT_GT(gapAfterSevenFrames(), 3.0f) << "the first glide is gradual";
    EXPECT_LT(gapAfterSevenFrames(), 0.01f) << "t is never reset";
}

TEST(TDM_DeathCamEnabler, EachPhysicsStepEasesTowardTheOffsetPointAndLooksAtTheTarget) {
    engine::Engine engine{test::FramesAt50Hz()};
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition(Vector3(0, 0, 10));
    auto* camera = GameObject::Create("Follow")->AddComponent<TDM_DeathCamEnabler>();
    camera->target = &target->transform();
    // The first step gets the component started, so the one measured below is an ordinary easing
    // step.
    engine.Step(engine.frameSeconds());
    const Vector3 before = camera->transform().position();
    engine.Step(engine.frameSeconds());
    const Vector3 goal = Vector3(0, 0, 10) + camera->targetOffset;
    // One step of 0.02 s at a rate of 2 covers 4 percent of the remaining way to the offset point.
    const Vector3 expected = before + (goal - before) * (2.0f * 0.02f);
    EXPECT_LT(glm::distance(camera->transform().position(), expected), 1e-3f);
    // The direction is taken from the camera's new position, since the camera must face the target
    // after it has moved. A dot product above 0.999 allows an error of about 2.5 degrees.
    const Vector3 toTarget = glm::normalize(Vector3(0, 0, 10) - camera->transform().position());
    EXPECT_GT(glm::dot(camera->transform().forward(), toTarget), 0.999f);
}

// Sends each event by name to a new handler in a new engine, so nothing carries over between
// cases. The crate is a separate object: it survives the handler's destruction and can be
// inspected afterwards.
TEST(AnimationHandler, EventsByNameDropTheObjectAndDestroyTheHandlerWhereTheyShould) {
    struct Case {
        const char* event;
        bool destroysHandler;
    };
    for (const Case c : {Case{"AddRigidbody", false}, Case{"AnimationLevel1", true}, Case{"SkipCutScene", true},
                         Case{"AwakeFinishEvent", false}}) {
        test::ResetConstants();
        engine::Engine engine{test::FramesAt50Hz()};
        GameObject* crate = GameObject::Create("Crate");
        GameObject* object = GameObject::Create("Cutscene");
        auto* handler = object->AddComponent<AnimationHandler>();
        handler->eventObj = crate;
        handler->objMass = 25;
        engine.Step(engine.frameSeconds());
        object->SendMessage(c.event);
        // A destroyed object is looked up only after another step, which gives the destruction
        // time to take effect.
        engine.Step(engine.frameSeconds());
        EXPECT_EQ(GameObject::Find("Cutscene") == nullptr, c.destroysHandler) << c.event;
        const auto* body = crate->GetComponent<engine::Rigidbody>();
        // Only AddRigidbody may give the crate a body, and its mass must be the handler's objMass
        // of 25.
        EXPECT_EQ(body != nullptr, std::string_view(c.event) == "AddRigidbody") << c.event;
        if (body) {
            EXPECT_FLOAT_EQ(body->mass(), 25.0f);
        }
    }
}

TEST(ObjectivesManager, UpdateCheckpointMovesOnOnlyFromAnObjectiveThatMayBeCompleted) {
    engine::Engine engine{test::FramesAt50Hz()};
    auto* objectives = GameObject::Create("Objectives")->AddComponent<ObjectivesManager>();
    std::vector<GameObject*> markers;
    for (int n = 0; n < 3; ++n) {
        markers.push_back(GameObject::Create("Marker " + std::to_string(n)));
        markers.back()->SetActive(n == 0);
        // The flag comes out true for record 0 alone, so the first update may move on to record 1
        // and the second has to stay there.
        objectives->ObjectiveTriggers.push_back(Obj{markers.back(), n < 2 && n != 1});
    }
    objectives->UpdateCheckpoint();
    EXPECT_EQ(objectives->currentActiveObjectiveNum, 1);
    EXPECT_FALSE(markers[0]->activeSelf());
    EXPECT_TRUE(markers[1]->activeSelf());
    objectives->UpdateCheckpoint();  // record 1 may not be completed
    EXPECT_EQ(objectives->currentActiveObjectiveNum, 1);
    EXPECT_TRUE(markers[1]->activeSelf());
    EXPECT_FALSE(markers[2]->activeSelf());
}

TEST(ObjectivesManager, ChangeSceneLoadsAfterOneSecondOfGameTime) {
    engine::Engine engine{test::FramesAt50Hz()};
    static int loads = 0;
    // The initialiser of a static runs once per process, so the explicit reset is what makes a
    // repeated run start from zero. Being static also lets the lambda below use the counter
    // without a capture.
    loads = 0;
    engine::SceneManager::Register("Next", [] { ++loads; });
    auto* objectives = GameObject::Create("Objectives")->AddComponent<ObjectivesManager>();
    engine.Step(engine.frameSeconds());
    // The scene name is passed as a std::string, because a bare literal would travel as a char
    // pointer.
    objectives->gameObject().SendMessage("ChangeScene", std::string("Next"));
    // The checks at 0.9 s and 1.1 s bracket the one-second delay, and a count of exactly 1 also
    // rules out a second load.
    engine.RunFor(0.9);
    EXPECT_EQ(loads, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(loads, 1);
}

}  // namespace
