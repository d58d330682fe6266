/*
 * Tracks running shows and settles which of two ends each one gets. Play posts the opening and the
 * natural end to the queue; Close can replace that end with an early one. Either way the show's
 * running_ entry is removed before its end is reported.
 */
#include "platform/services/AdPlaybacks.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace engine {

namespace {
constexpr double kCloseTolerance = 1e-6;
}

void AdPlaybacks::Play(NotificationQueue& queue, AdPlayback playback, std::function<void()> finish,
                       std::function<void()> closeEarly) {
    playback.id = ++lastId_;
    running_.push_back({playback.id, -1.0, playback.closableAfterSeconds, std::make_shared<const int>(0)});
    // The posted end gets only a weak reference, so erasing the running_ entry expires it and the
    // natural end is dropped.
    const std::weak_ptr<const int> guard = running_.back().guard;
    AdPlayback record = playback;  // the record the close reports, without a close of its own
    playback.close = [this, &queue, record, closeEarly = std::move(closeEarly)] { Close(queue, record, closeEarly); };
    queue.Post(0.0, [this, playback] { Open(playback); });
    queue.Post(playback.durationSeconds, guard, [this, record, finish = std::move(finish)] {
        std::erase_if(running_, [&record](const Running& each) { return each.id == record.id; });
        if (finish) finish();
        ended.Invoke(record);
    });
}

void AdPlaybacks::Open(const AdPlayback& playback) {
    if (Running* running = Find(playback.id)) running->openedAt = Time::realtimeAsDouble();
    started.Invoke(playback);
}

void AdPlaybacks::Close(NotificationQueue& queue, const AdPlayback& playback, const std::function<void()>& closeEarly) {
    const Running* running = Find(playback.id);
    // Opened at 10.0 with closableAfter 2.0, a show accepts a close from 12.0, less the tolerance
    // for rounding.
    if (running == nullptr || running->openedAt < 0.0 ||
        Time::realtimeAsDouble() - running->openedAt + kCloseTolerance < running->closableAfter) {
        return;
    }
    // Erased before posting, so a second close finds no entry and closeEarly is queued once.
    std::erase_if(running_, [&playback](const Running& each) { return each.id == playback.id; });
    queue.Post(0.0, [this, playback, closeEarly] {
        if (closeEarly) closeEarly();
        ended.Invoke(playback);
    });
}

// The pointer holds only until running_ next grows or erases.
AdPlaybacks::Running* AdPlaybacks::Find(int id) {
    const auto found =
        std::find_if(running_.begin(), running_.end(), [id](const Running& each) { return each.id == id; });
    return found == running_.end() ? nullptr : &*found;
}

}  // namespace engine
