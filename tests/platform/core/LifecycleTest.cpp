/*
 * Pins down when the engine calls what: the order inside a frame, waking and starting, activation,
 * destruction, pausing and quitting. Recorder components write each callback into a Journal as
 * "label:callback"; a test drives the engine and compares what Take returns, which also empties
 * the journal for the next stretch. The expected lists are therefore exact, and an added, missing
 * or moved callback fails them.
 */
#include "Journal.h"

#include <gtest/gtest.h>

using namespace engine;
using test::Journal;
using test::Recorder;
using Entries = std::vector<std::string>;

namespace {

// Writes its two callbacks under the label "world", so that their place among the component
// callbacks shows in the same journal.
class Physics final : public EngineSystem {
public:
    explicit Physics(Journal& journal) : journal_(journal) {}
    void FrameStep(double) override { journal_.Add("world", "Frame"); }
    void FixedStep(float) override { journal_.Add("world", "Step"); }

private:
    Journal& journal_;
};

// Waits one frame, then for the end of that frame, forever.
class FrameWatcher final : public Recorder {
public:
    using Recorder::Recorder;
    // The base version runs first, since it writes the Start entry that the expected order
    // contains.
    void Start() override {
        Recorder::Start();
        StartCoroutine(Watch());
    }
    Routine Watch() {
        for (;;) {
            co_await NextFrame();
            journal_.Add(label_, "Resumed");
            co_await WaitForEndOfFrame();
            journal_.Add(label_, "EndOfFrame");
        }
    }
};

TEST(Lifecycle, OneFrameRunsItsStepsInOrder) {
    // Declared ahead of the engine because components and systems hold a reference to it: locals
    // are destroyed in reverse order, so the engine goes first.
    Journal journal;
    // Frame and fixed step are both 0.02 s, so each Step below contains exactly one fixed step.
    Engine engine(test::FrameOf(0.02));
    engine.AddSystem(std::make_unique<Physics>(journal));
    GameObject::Create("a")->AddComponent<FrameWatcher>(journal, "a");
    // Both callbacks come from within AddComponent, as the object is active; Start waits for the
    // first frame.
    EXPECT_EQ(journal.Take(), (Entries{"a:Awake", "a:OnEnable"}));

    // The routine begins in this frame's Start and waits for the next frame, so Resumed and
    // EndOfFrame first show in the second step. There it resumes between Update and LateUpdate.
    engine.Step(0.02);
    EXPECT_EQ(journal.Take(),
              (Entries{"world:Frame", "a:Start", "a:FixedUpdate", "world:Step", "a:Update", "a:LateUpdate"}));
    engine.Step(0.02);
    EXPECT_EQ(journal.Take(), (Entries{"world:Frame", "a:FixedUpdate", "world:Step", "a:Update", "a:Resumed",
                                       "a:LateUpdate", "a:EndOfFrame"}));
}

TEST(Lifecycle, SystemsAreMadeOnFirstUseAndOwnedByTheEngine) {
    Engine engine;
    struct Counter final : EngineSystem {
        void FrameStep(double realSeconds) override { seconds += realSeconds; }
        double seconds = 0;
    };
    Counter& counter = engine.System<Counter>();
    EXPECT_EQ(&engine.System<Counter>(), &counter);
    LogCapture log;
    // The refused Counter is dropped and the call returns the one already there, so a caller ends
    // up with the engine's single system of that type either way.
    EXPECT_EQ(&engine.AddSystem(std::make_unique<Counter>()), &counter) << "one system per type";
    EXPECT_TRUE(log.Contains("a second system of one type was refused"));
    engine.RunFor(1.0);
    EXPECT_NEAR(counter.seconds, 1.0, 1e-9);
}

TEST(Lifecycle, TemplateComponentsWakeAfterTheWholeTreeExists) {
    Journal journal;
    Engine engine;
    struct Parent final : Recorder {
        using Recorder::Recorder;
        void Awake() override {
            Recorder::Awake();
            foundChild = GetComponentInChildren<Recorder>() != this;
        }
        bool foundChild = false;
    };
    // Set by the builder below, which gives the test a way to reach the instance.
    Parent* parent = nullptr;
    // The builder only puts the tree together. Waking is held back until it has returned, so Done
    // stands ahead of every Awake; then each object gets Awake and OnEnable together, the parent
    // before the child.
    const Template menu("Menu", [&] {
        GameObject* root = GameObject::Create("root");
        parent = root->AddComponent<Parent>(journal, "root");
        GameObject::Create("child", &root->transform())->AddComponent<Recorder>(journal, "child");
        journal.Add("builder", "Done");
        return root;
    });
    Object::Instantiate(menu);
    EXPECT_EQ(journal.Take(),
              (Entries{"builder:Done", "root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    EXPECT_FALSE(parent->foundChild) << "GetComponentInChildren finds the parent itself first";
    EXPECT_NE(parent->gameObject().transform().GetChild(0)->gameObject().GetComponent<Recorder>(), nullptr);
}

TEST(Lifecycle, ComponentsAddedDuringAFrameStartInTheNext) {
    Journal journal;
    Engine engine;
    struct Spawner final : Component {
        explicit Spawner(Journal& journal) : journal(journal) {}
        void Update() override {
            // The check keeps it to one recorder; otherwise the second step would add another and
            // its entries would spoil the list.
            if (!spawned) spawned = gameObject().AddComponent<Recorder>(journal, "new");
        }
        Journal& journal;
        Recorder* spawned = nullptr;
    };
    GameObject::Create("spawner")->AddComponent<Spawner>(journal);
    engine.Step(0.02);
    // Added in the middle of Update, the recorder wakes at once but does not even get this frame's
    // LateUpdate.
    EXPECT_EQ(journal.Take(), (Entries{"new:Awake", "new:OnEnable"}));
    engine.Step(0.02);
    EXPECT_EQ(journal.Take(), (Entries{"new:Start", "new:FixedUpdate", "new:Update", "new:LateUpdate"}));
}

TEST(Lifecycle, ActivationDrivesAwakeEnableAndDisableDownTheHierarchy) {
    Journal journal;
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(journal, "child");
    auto* disabled = child->AddComponent<Recorder>(journal, "disabled");
    EXPECT_TRUE(journal.Take().empty()) << "nothing wakes on an inactive object";
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    // A disabled component still gets Awake when its object becomes active, but OnEnable and Start
    // wait until it is enabled.
    disabled->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(journal.Take(), (Entries{"child:Awake", "child:OnEnable", "disabled:Awake"}));
    engine.Step(0.02);
    journal.Take();

    // The disabled component never had an OnEnable, so it gets no OnDisable either.
    parent->SetActive(false);
    EXPECT_EQ(journal.Take(), (Entries{"child:OnDisable"}));
    engine.Step(0.02);
    EXPECT_TRUE(journal.Take().empty()) << "inactive objects get no frame callbacks";

    // Enabling on an inactive object calls nothing yet. If it did, the entry would stand ahead of
    // child:OnEnable in the list below.
    disabled->SetEnabled(true);
    parent->SetActive(true);
    EXPECT_EQ(journal.Take(), (Entries{"child:OnEnable", "disabled:OnEnable"}));
    engine.Step(0.02);
    // Start comes once in a component's life: child had its own before the deactivation, so only
    // the other one gets it here.
    EXPECT_EQ(journal.Take(), (Entries{"disabled:Start", "child:FixedUpdate", "disabled:FixedUpdate", "child:Update",
                                       "disabled:Update", "child:LateUpdate", "disabled:LateUpdate"}));
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Journal journal;
    Engine engine;
    // Destroys its target in the first Update that finds one set, then reads the Ref again within
    // the same call to record whether the object still exists.
    struct Killer final : Component {
        void Update() override {
            if (target) {
                Destroy(target.Get());
                seenAfterDestroy = static_cast<bool>(target);
            }
        }
        Ref<GameObject> target;
        bool seenAfterDestroy = false;
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();  // updates before the victim
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>(journal, "victim");
    GameObject::Create("child", &victim->transform())->AddComponent<Recorder>(journal, "child");
    const Ref<GameObject> victimRef(victim);
    engine.Step(0.02);
    journal.Take();

    killer->target = victim;
    engine.Step(0.02);
    EXPECT_TRUE(killer->seenAfterDestroy) << "a destroyed object lives until the frame ends";
    // FixedUpdate comes before the killer's Update, so both victims still get it. After that the
    // whole tree is disabled before the first OnDestroy.
    EXPECT_EQ(journal.Take(), (Entries{"victim:FixedUpdate", "child:FixedUpdate", "victim:OnDisable", "child:OnDisable",
                                       "victim:OnDestroy", "child:OnDestroy"}))
        << "no Update or LateUpdate after the destroy";
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST(Lifecycle, DestroyAfterADelayCountsGameTime) {
    Engine engine(test::FrameOf(0.1));
    GameObject* doomed = GameObject::Create("doomed");
    const Ref<GameObject> ref(doomed);
    Object::Destroy(doomed, 1.0f);
    // At half speed 1.9 s of frames count as 0.95 s, short of the delay of 1 s; the further 0.2 s
    // bring the total to 1.05 s.
    Time::SetTimeScale(0.5f);
    engine.RunFor(1.9);
    EXPECT_TRUE(ref) << "0.95 s of game time";
    engine.RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Journal journal;
    Engine engine;
    GameObject* object = GameObject::Create("object");
    auto* recorder = object->AddComponent<Recorder>(journal, "r");
    Object::Destroy(recorder);
    // A transform cannot be taken from its object, so this call has no effect.
    Object::Destroy(&object->transform());
    engine.Step(0.02);
    EXPECT_EQ(journal.Take(), (Entries{"r:Awake", "r:OnEnable", "r:Start", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->components().size(), 1u) << "the transform stays";
}

TEST(Lifecycle, ApplicationPauseResumeAndQuitReachAwakeComponents) {
    Journal journal;
    Engine engine;
    GameObject::Create("awake")->AddComponent<Recorder>(journal, "awake");
    GameObject* sleeping = GameObject::Create("sleeping");
    // Deactivated before the component is added, so that recorder never wakes and must stay out of
    // the journal throughout.
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>(journal, "sleeping");
    journal.Take();

    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(journal.Take(), (Entries{"awake:Pause", "awake:Resume"}));

    engine.Step(0.02);
    journal.Take();
    Application::Quit();
    EXPECT_FALSE(engine.HasQuit()) << "the quit happens at the end of the frame";
    engine.Step(0.02);
    // Only the last entry is compared, because the frame's ordinary callbacks run before the quit.
    EXPECT_EQ(journal.Take().back(), "awake:Quit");
    EXPECT_TRUE(engine.HasQuit());
    engine.Step(0.02);
    EXPECT_TRUE(journal.Take().empty()) << "no frames after quitting";
    // The condition never holds and no frame runs any more, so RunUntil has to give up and answer
    // false.
    EXPECT_FALSE(engine.RunUntil([] { return false; }, 1.0));
}

TEST(Lifecycle, TargetFrameRateIsKept) {
    Engine engine;
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::SetTargetFrameRate(120);
    EXPECT_EQ(Application::targetFrameRate(), 120);
}

}  // namespace
