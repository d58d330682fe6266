#pragma once
// NotificationQueue: what a simulated service has to tell the game, each due after a delay of
// real seconds and delivered from the service's frame step, so always on the main loop and never
// inside the call that caused it: an entry posted during a frame is delivered on a later one.
// Entries due together are delivered in the order they were posted.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class NotificationQueue {
public:
    void Post(double delaySeconds, std::function<void()> deliver);
    // Delivered only if `guard` still lives then: how a dropped object's pending news is cancelled.
    void Post(double delaySeconds, std::weak_ptr<const void> guard, std::function<void()> deliver);

    // Advances the queue's clock and delivers what became due.
    void Advance(double realSeconds);
    std::size_t pending() const { return entries_.size(); }

private:
    struct Entry {
        double due = 0.0;
        std::uint64_t step = 0;  // the step during which it was posted
        bool guarded = false;
        std::weak_ptr<const void> guard;
        std::function<void()> deliver;
    };
    void Insert(Entry entry);

    std::vector<Entry> entries_;  // by due time, then posting order
    double now_ = 0.0;
    std::uint64_t step_ = 0;
};

}  // namespace engine
