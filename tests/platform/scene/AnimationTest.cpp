/*
 * Plays short clips on a hand-driven engine and compares the messages that reach the animated
 * object with an expected list. Fixture puts an EventLog and an Animation on one object; clip
 * events arrive at EventLog::OnMessage, which turns them into text in the fixture's entries. Each
 * test creates the Engine first, then the Fixture, and moves time with Step for one long frame or
 * RunFor for a stretch of frames.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Animation.h"
#include "support/Frames.h"

using namespace engine;

namespace {

using Entries = std::vector<std::string>;

// Writes every message it receives, as "name" or "name(argument)", into a list that outlives it;
// a few names act on the object.
class EventLog final : public Component {
public:
    explicit EventLog(Entries& entries) : entries(entries) {}
    bool OnMessage(std::string_view name, const std::any& argument) override {
        std::string entry(name);
        // The pointer form of any_cast gives null for another type, so at most one of these three
        // adds a suffix, and an event without an argument keeps its bare name.
        if (const auto* text = std::any_cast<std::string>(&argument)) entry += fmt::format("({})", *text);
        if (const auto* number = std::any_cast<int>(&argument)) entry += fmt::format("({})", *number);
        if (const auto* real = std::any_cast<float>(&argument)) entry += fmt::format("({:.1f})", *real);
        // The entry is stored before the object acts on the name, so "Die" and "Hide" are on
        // record even though they end the playback.
        entries.push_back(entry);
        if (name == "Die") Destroy(&gameObject());
        if (name == "Hide") gameObject().SetActive(false);
        if (name == "Switch") GetComponent<Animation>()->Play("other");
        return true;
    }
    Entries& entries;
};

struct Fixture {
    explicit Fixture(AnimationClip clip) {
        GameObject* object = GameObject::Create("animated");
        object->AddComponent<EventLog>(entries);
        // The clip under test must be named "cutscene", because that is the default clip passed
        // below. "other" is there for the "Switch" message and fires its only event at time 0.
        std::vector<AnimationClip> clips{std::move(clip), AnimationClip("other", 1, false, {{0, "Other"}})};
        animation = object->AddComponent<Animation>(std::move(clips), "cutscene");
    }
    Entries entries;
    Animation* animation;
};

AnimationClip Cutscene(std::vector<AnimationEvent> events, bool loop = false) {
    return AnimationClip("cutscene", 1.0f, loop, std::move(events));
}

TEST(Animation, EventsFireAtTheirTimesWithTheirArguments) {
    Engine engine(test::FramesAt50Hz());
    // The events are listed out of time order on purpose: the expected order is by time, 0, 0.25,
    // 0.5 and 1.
    Fixture fixture(Cutscene({{0.5f, "PlaySound", "breathing"}, {0, "Begin"}, {0.25f, "Mass", 10}, {1, "End", 0.5f}}));
    EXPECT_FALSE(fixture.animation->isPlaying());

    engine.Step(0.1);  // played before the first frame
    EXPECT_TRUE(fixture.animation->IsPlaying("cutscene"));
    EXPECT_EQ(fixture.entries, (Entries{"Begin"}));
    engine.Step(0.2);
    EXPECT_EQ(fixture.entries, (Entries{"Begin", "Mass(10)"}));
    // 0.1 + 0.2 + 0.6 puts the clip at 0.9 s, past the sound at 0.5 but short of its end at 1 s,
    // so it still plays.
    engine.RunFor(0.6);
    EXPECT_EQ(fixture.entries, (Entries{"Begin", "Mass(10)", "PlaySound(breathing)"}));
    EXPECT_TRUE(fixture.animation->isPlaying());
    engine.RunFor(0.2);
    EXPECT_EQ(fixture.entries.back(), "End(0.5)");
    EXPECT_FALSE(fixture.animation->isPlaying());
    // A finished clip that does not loop must stay silent, so the count remains at four.
    engine.RunFor(1);
    EXPECT_EQ(fixture.entries.size(), 4u);
}

TEST(Animation, ALongFrameFiresEveryCrossedEventOnceInOrder) {
    Engine engine(test::FramesAt50Hz());
    // A and B share the time 0.2 and must fire in the order they were listed, while C, listed
    // first, waits for 0.7.
    Fixture fixture(Cutscene({{0.7f, "C"}, {0.2f, "A"}, {0.2f, "B"}, {0.9f, "D"}}));
    engine.Step(0.8);
    EXPECT_EQ(fixture.entries, (Entries{"A", "B", "C"}));
    // This frame runs far past the clip's 1 s end; D at 0.9 still fires, and nothing fires twice.
    engine.Step(5);
    EXPECT_EQ(fixture.entries, (Entries{"A", "B", "C", "D"}));
}

TEST(Animation, LoopingClipsFireOncePerPassAlsoAcrossSeveralPassesInOneFrame) {
    Engine engine(test::FramesAt50Hz());
    Fixture fixture(Cutscene({{0, "Start"}, {0.5f, "Stomp"}}, /*loop=*/true));
    engine.RunFor(1.2);  // passes starting at 0 and 1
    EXPECT_EQ(fixture.entries, (Entries{"Start", "Stomp", "Start"}));
    fixture.entries.clear();
    engine.Step(2.0);  // 1.2 .. 3.2: crosses 1.5, 2, 2.5, 3
    EXPECT_EQ(fixture.entries, (Entries{"Stomp", "Start", "Stomp", "Start"}));
    // time() is the position within the current pass: 3.2 s into a 1 s loop reads as 0.2.
    EXPECT_NEAR(fixture.animation->time(), 0.2f, 1e-3f);
}

TEST(Animation, AReceiverThatEndsThePlaybackStopsTheRestOfTheFrame) {
    struct Case {
        const char* event;
        Entries fired;
    };
    const Case cases[] = {
        {"Die", {"Die"}},        // destroys the object
        {"Hide", {"Hide"}},      // deactivates it
        {"Switch", {"Switch"}},  // plays another clip: its events start next frame
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.event);
        Engine engine(test::FramesAt50Hz());
        Fixture fixture(Cutscene({{0.1f, test.event}, {0.2f, "Later"}, {0.3f, "Later"}}));
        // One frame of 0.5 s crosses all three event times, so both "Later" events would be logged
        // if the first receiver did not cut the frame short.
        engine.Step(0.5);
        EXPECT_EQ(fixture.entries, test.fired);
    }
}

TEST(Animation, APlayChangedMidFrameStartsTheNewClipNextFrame) {
    Engine engine(test::FramesAt50Hz());
    Fixture fixture(Cutscene({{0.1f, "Switch"}, {0.2f, "Later"}}));
    // This frame reaches "Switch" at 0.1, which calls Play from inside the message. "Other" sits
    // at time 0 of the new clip but is logged only by the second Step.
    engine.Step(0.5);
    engine.Step(0.1);
    EXPECT_EQ(fixture.entries, (Entries{"Switch", "Other"}));
    EXPECT_TRUE(fixture.animation->IsPlaying("other"));
}

TEST(Animation, PlaysInGameTimeUnlessToldToUseRealTime) {
    Engine engine(test::FramesAt50Hz());
    Fixture game(Cutscene({{0.5f, "Half"}}));
    Fixture screen(Cutscene({{0.5f, "Half"}}));
    screen.animation->useUnscaledTime = true;
    // One real second becomes 0.0001 s of game time, far from the event at 0.5, while the unscaled
    // animation gets the full second.
    Time::SetTimeScale(0.0001f);
    engine.RunFor(1);
    EXPECT_TRUE(game.entries.empty());
    EXPECT_EQ(screen.entries, (Entries{"Half"}));
}

TEST(Animation, SpeedScalesPlaybackAndStopRewinds) {
    Engine engine(test::FramesAt50Hz());
    Fixture fixture(Cutscene({{0.5f, "Half"}}));
    fixture.animation->speed = 2;
    // At double speed 0.3 s moves the clip to 0.6, past the event at 0.5; at normal speed it would
    // not have fired.
    engine.RunFor(0.3);
    EXPECT_EQ(fixture.entries, (Entries{"Half"}));

    fixture.animation->Stop();
    EXPECT_EQ(fixture.animation->time(), 0);
    // After Stop the clip is rewound but not playing, so a whole second adds no entry.
    engine.RunFor(1);
    EXPECT_EQ(fixture.entries.size(), 1u);

    LogCapture capture;
    // An unknown clip name is answered with false and a log line, and starts nothing.
    EXPECT_FALSE(fixture.animation->Play("missing"));
    EXPECT_TRUE(capture.Contains("no clip named 'missing'"));
    EXPECT_FALSE(fixture.animation->isPlaying());
}

TEST(Animation, ReEnablingTheObjectReplaysTheDefaultClip) {
    Engine engine(test::FramesAt50Hz());
    Fixture fixture(Cutscene({{0.05f, "Once"}}));
    engine.RunFor(0.5);
    fixture.animation->gameObject().SetActive(false);
    // The clip was halfway through its 1 s and already past 0.05, so a second "Once" is possible
    // only if activation starts it again from the beginning.
    fixture.animation->gameObject().SetActive(true);
    engine.RunFor(0.5);
    EXPECT_EQ(fixture.entries, (Entries{"Once", "Once"}));
}

}  // namespace
