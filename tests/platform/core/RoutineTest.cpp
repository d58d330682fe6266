/*
 * Checks how routines start, wait, end and get stopped, and how delayed calls by name differ from
 * them. A test builds an Engine, starts a routine on a component, then moves time by hand with
 * Step, RunFor or RunUntil. Routine bodies report through pointers to the test's locals, which the
 * checks read between steps. FrameGuard turns the end of a routine's frame into a flag, so a
 * stopped routine can be told from one that is merely waiting.
 */
#include "Journal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>

using namespace engine;
using test::Runner;

namespace {

// Sets a flag when its routine frame is destroyed, so a test sees that a stopped routine's
// locals really went away (and AddressSanitizer sees any use after that).
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Notes the real clock even after a game-time wait, so both kinds of wait can be held against one
// expected value in real seconds. The optional stays empty while the wait lasts.
Routine WaitThenMark(bool realTime, float seconds, std::optional<double>* resumedAt) {
    if (realTime) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    *resumedAt = Time::realtimeAsDouble();
}

// Counts resumptions, not starts: steps is still 0 after the first run up to the wait. The loop
// has no exit, so guard's destructor runs when the suspended frame is destroyed from outside.
Routine WaitForever(bool* destroyed, int* steps) {
    FrameGuard guard{destroyed};
    for (;;) {
        co_await NextFrame();
        ++*steps;
    }
}

struct WaitCase {
    float timeScale;
    bool realTime;
    std::optional<double> resumesAfterRealSeconds;  // none: never
};

class RoutineWaits : public testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhenTheirClockHasRunTwoSeconds) {
    const WaitCase& wait = GetParam();
    Engine engine(test::FrameOf(0.02));
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    Time::SetTimeScale(wait.timeScale);
    std::optional<double> resumedAt;
    runner->StartCoroutine(WaitThenMark(wait.realTime, 2.0f, &resumedAt));

    // A wait that should end gets one second of grace, so a late one fails the check below instead
    // of running on. The wait at scale 0 is watched for 101 seconds.
    const double limit = wait.resumesAfterRealSeconds.value_or(100.0) + 1.0;
    engine.RunUntil([&] { return resumedAt.has_value(); }, limit);
    if (!wait.resumesAfterRealSeconds) {
        EXPECT_FALSE(resumedAt) << "a time scale of 0 holds game-time waits";
    } else {
        ASSERT_TRUE(resumedAt);
        // A wait ends on a frame, so it may come up to 0.02 s late; the extra 0.001 leaves room
        // for rounding.
        EXPECT_NEAR(*resumedAt, *wait.resumesAfterRealSeconds, 0.021) << "within one frame";
    }
}

// Game-time rows divide the 2 seconds by the scale: 2 / 0.35 is about 5.71 real seconds, and 2 /
// 0.0001 is 20000, a million frames of 0.02 s. Real-time rows expect 2.0 at every scale.
INSTANTIATE_TEST_SUITE_P(TimeScales, RoutineWaits,
                         testing::Values(WaitCase{1.0f, false, 2.0}, WaitCase{0.35f, false, 2.0 / 0.35},
                                         WaitCase{0.0001f, false, 20000.0}, WaitCase{0.0f, false, std::nullopt},
                                         WaitCase{1.0f, true, 2.0}, WaitCase{0.35f, true, 2.0},
                                         WaitCase{0.0001f, true, 2.0}, WaitCase{0.0f, true, 2.0}));

TEST(Routines, RunAtOnceUpToTheirFirstWaitAndNeverFinishInTheFrameTheyStart) {
    Engine engine;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    std::vector<int> trace;
    // The vector comes in as a parameter because parameters are copied into the routine's frame. A
    // capture would stay in the lambda object and be reached through it after the wait.
    auto body = [](std::vector<int>* trace) -> Routine {
        trace->push_back(1);
        co_await WaitForSeconds(0);
        trace->push_back(2);
    };
    const RoutineHandle handle = runner->StartCoroutine(body(&trace));
    EXPECT_EQ(trace, std::vector<int>{1});
    // Even a wait of 0 seconds suspends, so the routine still counts as running until the next
    // frame resumes it.
    EXPECT_TRUE(engine.routines().IsRunning(handle));
    engine.Step(0.02);
    EXPECT_EQ(trace, (std::vector<int>{1, 2}));
    EXPECT_FALSE(engine.routines().IsRunning(handle));
}

enum class StopBy { Deactivation, Destruction, Name, StopAll, Handle };

class RoutineStops : public testing::TestWithParam<StopBy> {};

TEST_P(RoutineStops, DestroyTheFrameAndNeverResume) {
    Engine engine;
    GameObject* object = GameObject::Create("runner");
    auto* runner = object->AddComponent<Runner>();
    bool destroyed = false;
    int steps = 0;
    // Started with a name and with its handle kept, so this one start serves all the ways of
    // stopping below.
    const RoutineHandle handle = runner->StartCoroutine(WaitForever(&destroyed, &steps), "ShowDialogue");
    engine.Step(0.02);
    // Shows that the routine did resume once before the stop; otherwise an unchanged count later
    // would prove nothing.
    ASSERT_EQ(steps, 1);

    switch (GetParam()) {
        case StopBy::Deactivation:
            object->SetActive(false);
            break;
        case StopBy::Destruction:
            Object::Destroy(object);
            break;
        case StopBy::Name:
            runner->StopCoroutine("ShowDialogue");
            break;
        case StopBy::StopAll:
            runner->StopAllCoroutines();
            break;
        case StopBy::Handle:
            runner->StopCoroutine(handle);
            break;
    }
    // The checks follow further frames, so they allow a stop that takes effect later than the
    // call. A routine still alive would raise steps above 1 here.
    engine.RunFor(0.1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
    // The object is touched again in this case alone; after Destruction the pointer must not be
    // used.
    if (GetParam() == StopBy::Deactivation) {
        object->SetActive(true);
        engine.RunFor(0.1);
        EXPECT_EQ(steps, 1) << "reactivation does not bring a routine back";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, RoutineStops,
                         testing::Values(StopBy::Deactivation, StopBy::Destruction, StopBy::Name, StopBy::StopAll,
                                         StopBy::Handle));

// The toast pattern: each new message stops the running ShowDialogue routine and starts its own.
class Toaster final : public Component {
public:
    // The stop has to come before the start: both use the same name, so the other way round the
    // stop could hit the new routine. On the first call there is nothing to stop, and that is
    // fine.
    void Show(std::string message) {
        StopCoroutine("ShowDialogue");
        StartCoroutine(ShowDialogue(std::move(message)), "ShowDialogue");
    }
    // Takes the message by value so that the text lives in the routine's frame, not in the
    // caller's. A routine stopped during its wait does not reach the clear, so its text stays
    // until another toast overwrites it.
    Routine ShowDialogue(std::string message) {
        shown = message;
        co_await WaitForSeconds(1);
        shown.clear();
    }
    std::string shown;
};

TEST(Routines, StoppingByNameLetsANewToastReplaceTheOld) {
    Engine engine(test::FrameOf(0.1));
    auto* toaster = GameObject::Create("hud")->AddComponent<Toaster>();
    bool otherDestroyed = false;
    int otherSteps = 0;
    toaster->StartCoroutine(WaitForever(&otherDestroyed, &otherSteps), "Other");

    // The first toast would clear the text at 1.0 s. The second starts at 0.6 s and is due at 1.6
    // s, so the check at 1.2 s lies between the two ends and the one at 1.7 s lies after both.
    toaster->Show("first");
    engine.RunFor(0.6);
    toaster->Show("second");
    engine.RunFor(0.6);
    EXPECT_EQ(toaster->shown, "second") << "the first toast's timer no longer runs";
    engine.RunFor(0.5);
    EXPECT_EQ(toaster->shown, "");
    EXPECT_FALSE(otherDestroyed) << "routines of other names go on";
}

class SelfStopper final : public Component {
public:
    // A coroutine may be destroyed only while it is suspended, so a stop from inside its own body
    // has to wait for the next co_await. The first increment therefore still happens and the
    // second does not.
    Routine Body(int* after) {
        co_await NextFrame();
        StopAllCoroutines();  // its own routine: it ends at its next wait
        ++*after;
        co_await NextFrame();
        ++*after;
    }
};

TEST(Routines, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Engine engine;
    auto* runner = GameObject::Create("runner")->AddComponent<SelfStopper>();
    int after = 0;
    runner->StartCoroutine(runner->Body(&after));
    engine.RunFor(0.2);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

Routine Child(std::vector<std::string>* trace, bool* destroyed) {
    FrameGuard guard{destroyed};
    trace->push_back("child starts");
    co_await WaitForSeconds(0.5f);
    trace->push_back("child ends");
}

// The Routine that Child returns is a temporary of the co_await expression, so it lives in this
// frame for the whole wait. This ties the child's life to the parent's.
Routine Parent(std::vector<std::string>* trace, bool* childDestroyed) {
    trace->push_back("parent starts");
    co_await Child(trace, childDestroyed);
    trace->push_back("parent resumes");
    co_await NextFrame();
    trace->push_back("parent ends");
}

TEST(Routines, AwaitingAChildRoutineRunsItToItsEnd) {
    Engine engine(test::FrameOf(0.1));
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    std::vector<std::string> trace;
    bool childDestroyed = false;
    runner->StartCoroutine(Parent(&trace, &childDestroyed));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent starts", "child starts"}));
    // The child's 0.5 s wait ends on the fifth frame of 0.1 s. The parent goes on in that same
    // frame but stops again at NextFrame, so its last entry needs one more step.
    engine.RunFor(0.5);
    EXPECT_TRUE(childDestroyed);
    EXPECT_EQ(trace.back(), "parent resumes") << "in the frame the child ended";
    engine.Step(0.1);
    EXPECT_EQ(trace.back(), "parent ends");
}

TEST(Routines, StoppingAParentStopsTheChildItAwaits) {
    Engine engine(test::FrameOf(0.1));
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    std::vector<std::string> trace;
    bool childDestroyed = false;
    runner->StartCoroutine(Parent(&trace, &childDestroyed));
    runner->StopAllCoroutines();
    // No frame runs between the stop and this check: parent and child are both suspended, so both
    // frames must go at once.
    EXPECT_TRUE(childDestroyed);
    engine.RunFor(1.0);
    // The two entries are those written at the start; a child still alive would have added its end
    // after 0.5 s.
    EXPECT_EQ(trace.size(), 2u);
}

// Notes game time, unlike WaitThenMark, which notes the real clock.
Routine AwaitOther(RoutineHandle other, double* resumedAt) {
    co_await other;
    *resumedAt = Time::timeAsDouble();
}

TEST(Routines, AwaitingAHandleWaitsForThatRoutineOnAnotherRunner) {
    Engine engine(test::FrameOf(0.1));
    auto* first = GameObject::Create("first")->AddComponent<Runner>();
    auto* second = GameObject::Create("second")->AddComponent<Runner>();
    std::optional<double> otherDone;
    const RoutineHandle other = first->StartCoroutine(WaitThenMark(false, 1.0f, &otherDone));
    // No clock reading here is negative, so -1 means that the routine has not resumed.
    double resumedAt = -1;
    second->StartCoroutine(AwaitOther(other, &resumedAt));
    engine.RunFor(2.0);
    EXPECT_NEAR(resumedAt, 1.0, 0.11);

    double immediate = -1;
    second->StartCoroutine(AwaitOther(other, &immediate));
    // Exact equality holds because no frame has run since the start: awaiting the handle of an
    // ended routine lets the body run through inside StartCoroutine.
    EXPECT_EQ(immediate, Time::timeAsDouble()) << "an ended routine is not waited for";
}

TEST(Routines, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    Engine engine;
    LogCapture log;
    GameObject* object = GameObject::Create("sleeper");
    auto* runner = object->AddComponent<Runner>();
    object->SetActive(false);
    bool destroyed = false;
    int steps = 0;
    EXPECT_FALSE(runner->StartCoroutine(WaitForever(&destroyed, &steps), "Nap"));
    // Delayed calls are refused like routines, which is why the message is counted twice below.
    // The later run of 0.2 s goes past this delay of 0.1 s.
    runner->Invoke("Wake", 0.1f);
    object->SetActive(true);
    engine.RunFor(0.2);
    EXPECT_EQ(steps, 0) << "the routine handed over never runs";
    EXPECT_EQ(log.Count("because the game object 'sleeper' is inactive"), 2);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST(Routines, AnExceptionEndsOnlyThatRoutine) {
    Engine engine;
    LogCapture log;
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    auto thrower = []() -> Routine {
        // Waiting first makes the exception come out while the engine resumes routines, not inside
        // StartCoroutine.
        co_await NextFrame();
        throw std::runtime_error("out of ammo");
    };
    bool destroyed = false;
    int steps = 0;
    runner->StartCoroutine(thrower(), "Fire");
    // Started after the thrower, so its growing count shows that the engine goes on to other
    // routines after the exception.
    runner->StartCoroutine(WaitForever(&destroyed, &steps));
    engine.RunFor(0.1);
    EXPECT_TRUE(log.Contains("Routine 'Fire' stopped by an exception: out of ammo"));
    EXPECT_GT(steps, 1);
    EXPECT_EQ(engine.routines().RunningCount(), 1u);
}

class WaveManager final : public Component {
public:
    // Receives the names given to Invoke. Returning false says that the name is unknown here,
    // which gives the logged error for 'ShowStore'.
    bool OnMessage(std::string_view name, const std::any&) override {
        if (name != "StartWave") return false;
        ++waves;
        return true;
    }
    int waves = 0;
};

TEST(DelayedCalls, CallByNameOnGameTimeAndStopWithTheirRunner) {
    Engine engine(test::FrameOf(0.1));
    LogCapture log;
    GameObject* object = GameObject::Create("waves");
    auto* manager = object->AddComponent<WaveManager>();
    manager->Invoke("StartWave", 0.5f);
    manager->Invoke("ShowStore", 0.5f);
    EXPECT_TRUE(manager->IsInvoking("StartWave"));
    // Both calls are due at 0.5 s, so the checks at 0.4 s and 0.6 s lie on either side of that
    // moment.
    engine.RunFor(0.4);
    EXPECT_EQ(manager->waves, 0);
    engine.RunFor(0.2);
    EXPECT_EQ(manager->waves, 1);
    EXPECT_TRUE(log.Contains("Invoke: 'waves' has no operation 'ShowStore'"));

    int calls = 0;
    manager->Invoke(
        "Count", [&calls] { ++calls; }, 0.2f);
    manager->StopAllCoroutines();
    engine.RunFor(0.3);
    EXPECT_EQ(calls, 1) << "stopping routines leaves delayed calls";

    manager->Invoke("StartWave", 0.2f);
    manager->Invoke(
        "Count", [&calls] { ++calls; }, 0.2f);
    manager->CancelInvoke("StartWave");
    // Switched off and on with no frame between, so the object is active when the 0.2 s are up.
    // The call stays away because deactivation dropped it, not because the object was asleep.
    object->SetActive(false);
    object->SetActive(true);
    engine.RunFor(0.5);
    EXPECT_EQ(manager->waves, 1);
    EXPECT_EQ(calls, 1) << "deactivation cancels delayed calls";
}

}  // namespace
