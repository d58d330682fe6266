#pragma once
// AdPlaybacks: the full-screen shows a simulated network has on screen, and the events it
// announces them by: `started` on the frame the show opens, `ended` once it has closed (watched,
// closed early, skipped or failed), after the network's own notifications of that end. A show
// closed early ends on the next frame and what it had posted for its natural end is dropped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ListenerList.h"
#include "platform/services/AdPlayback.h"
#include "platform/services/NotificationQueue.h"

namespace engine {

class AdPlaybacks {
public:
    ListenerList<const AdPlayback&> started;
    ListenerList<const AdPlayback&> ended;

    // Puts a show on screen through `queue`: announced on the next delivery, ended after its
    // duration by `finish` (the network's end notifications), or earlier by its close, which
    // runs `closeEarly` instead.
    void Play(NotificationQueue& queue, AdPlayback playback, std::function<void()> finish,
              std::function<void()> closeEarly);

    std::size_t playing() const { return running_.size(); }

private:
    struct Running {
        int id = 0;
        double openedAt = -1.0;  // real seconds; negative until the show has opened
        double closableAfter = 0.0;
        std::shared_ptr<const int> guard;  // what the show posted for its end lives while it does
    };
    void Open(const AdPlayback& playback);
    void Close(NotificationQueue& queue, const AdPlayback& playback, const std::function<void()>& closeEarly);
    Running* Find(int id);

    std::vector<Running> running_;
    int lastId_ = 0;
};

}  // namespace engine
