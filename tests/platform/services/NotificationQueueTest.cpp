/*
 * Checks on which frame and in what order posted callbacks run, and that a guard can cancel one.
 * QueueSystem advances the queue from FrameStep, so stepping the engine drives delivery, and
 * Timeline tags what ran with the frame number.
 */
#include <gtest/gtest.h>

#include "Timeline.h"
#include "platform/services/NotificationQueue.h"

using namespace engine;

namespace {

// A queue stepped by the engine, as the services step theirs.
class QueueSystem final : public EngineSystem {
public:
    void FrameStep(double realSeconds) override { queue.Advance(realSeconds); }
    NotificationQueue queue;
};

TEST(NotificationQueueTest, DeliversOnALaterFrameInDueThenPostingOrder) {
    Engine engine(EngineSettings{.frameSeconds = 0.1});
    NotificationQueue& queue = engine.System<QueueSystem>().queue;
    test::Timeline timeline;
    engine.Step(0.1);  // frame 1: the calls below happen after its step, as in Update
    // Posted on frame 1 with 0.1 second frames, a delay of 0.25 is first covered after three more
    // (0.3), hence frame 4. Zero and negative delays both wait for frame 2 and keep their posting
    // order.
    queue.Post(0.25, [&] { timeline.Note("late"); });
    queue.Post(0.0, [&] {
        timeline.Note("now");
        // Posted while the queue is delivering frame 2, so it waits for frame 3 even with no
        // delay.
        queue.Post(0.0, [&] { timeline.Note("chained"); });
    });
    queue.Post(0.0, [&] { timeline.Note("second"); });
    queue.Post(-5.0, [&] { timeline.Note("negative"); });
    engine.RunFor(0.5);
    EXPECT_EQ(timeline.entries, (std::vector<std::string>{"now@2", "second@2", "negative@2", "chained@3", "late@4"}));
}

TEST(NotificationQueueTest, AnExpiredGuardCancelsItsEntry) {
    Engine engine;
    NotificationQueue& queue = engine.System<QueueSystem>().queue;
    int delivered = 0;
    auto kept = std::make_shared<const int>(0);
    auto dropped = std::make_shared<const int>(0);
    queue.Post(0.0, kept, [&] { delivered += 1; });
    queue.Post(0.0, dropped, [&] { delivered += 10; });
    // The last owner of this guard goes before the step, so its entry is discarded instead of run.
    // Had it run, the sum would be 11.
    dropped.reset();
    engine.Step(0.1);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(queue.pending(), 0u);
}

}  // namespace
