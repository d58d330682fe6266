#include "platform/services/NotificationQueue.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kDueTolerance = 1e-9;
}

void NotificationQueue::Post(double delaySeconds, std::function<void()> deliver) {
    Insert({now_ + std::max(0.0, delaySeconds), step_, false, {}, std::move(deliver)});
}

void NotificationQueue::Post(double delaySeconds, std::weak_ptr<const void> guard, std::function<void()> deliver) {
    Insert({now_ + std::max(0.0, delaySeconds), step_, true, std::move(guard), std::move(deliver)});
}

void NotificationQueue::Insert(Entry entry) {
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.due,
                                     [](double due, const Entry& other) { return due < other.due; });
    entries_.insert(at, std::move(entry));
}

void NotificationQueue::Advance(double realSeconds) {
    now_ += realSeconds;
    ++step_;
    // Entries posted while delivering carry this step and wait for the next one; since their due
    // time is now or later, they sort after everything deliverable here.
    while (!entries_.empty() && entries_.front().due <= now_ + kDueTolerance && entries_.front().step < step_) {
        Entry entry = std::move(entries_.front());
        entries_.erase(entries_.begin());
        if (!entry.guarded || !entry.guard.expired()) entry.deliver();
    }
}

}  // namespace engine
