#pragma once
// Notification<Args...>: the listeners of a service's notification, raised on the main loop.
// Copies share one list, so a service can keep raising a notification of an ad the game has
// already let go; the list itself is the engine's ListenerList (owners, changes mid-raise).

#include "platform/core/ListenerList.h"

#include <memory>

namespace engine {

template <typename... Args>
class Notification {
public:
    using Handler = typename ListenerList<const Args&...>::Listener;

    ListenerId Subscribe(Handler handler) { return listeners_->AddListener(std::move(handler)); }
    // The handler runs only while `owner` lives.
    ListenerId Subscribe(const Object& owner, Handler handler) {
        return listeners_->AddListener(std::move(handler), &owner);
    }
    // Also from inside the handler while it runs.
    void Unsubscribe(ListenerId id) { listeners_->RemoveListener(id); }

    void Raise(const Args&... args) const {
        // Held for the whole raise: a handler may drop the object this notification belongs to.
        const std::shared_ptr<ListenerList<const Args&...>> listeners = listeners_;
        listeners->Invoke(args...);
    }

    std::size_t subscriberCount() const { return static_cast<std::size_t>(listeners_->listenerCount()); }

private:
    std::shared_ptr<ListenerList<const Args&...>> listeners_ = std::make_shared<ListenerList<const Args&...>>();
};

}  // namespace engine
