#pragma once
// The listeners of an event (a click, a value change, an ad's notification). Invoke calls the listeners
// present when it began, in the order they were added. A listener may add or remove listeners,
// or destroy the screen it belongs to, while the event runs: additions wait for the next
// event, removed listeners are skipped, and no listener's storage moves while it runs.
// A listener added with an owner is skipped, and dropped, once the owner has been deleted.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

using ListenerId = std::uint64_t;

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener, const Object* owner = nullptr) {
        Entry entry{++lastId_, std::move(listener), owner != nullptr ? owner->id() : ObjectId{}, owner != nullptr};
        (depth_ > 0 ? added_ : entries_).push_back(std::move(entry));
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(added_, [id](const Entry& entry) { return entry.id == id; });
        for (Entry& entry : entries_) entry.removed |= entry.id == id;
        Settle();
    }
    void RemoveAllListeners() {
        added_.clear();
        for (Entry& entry : entries_) entry.removed = true;
        Settle();
    }
    int listenerCount() const {
        const auto live =
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.removed; });
        return static_cast<int>(live + static_cast<std::ptrdiff_t>(added_.size()));
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();  // entries_ neither grows nor shrinks meanwhile
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = entries_[i];
            entry.removed |= entry.owned && ObjectRegistry::Find(entry.owner) == nullptr;
            if (!entry.removed) entry.call(args...);
        }
        --depth_;
        Settle();
    }

private:
    struct Entry {
        ListenerId id;
        Listener call;
        ObjectId owner;
        bool owned;
        bool removed = false;
    };

    // Outside any Invoke: drop removed entries and take in those added meanwhile.
    void Settle() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
        for (Entry& entry : added_) entries_.push_back(std::move(entry));
        added_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
