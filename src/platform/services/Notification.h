#pragma once
// Notification<Args...>: a list of handlers a service raises on the main loop. Copies share one
// list, so a service can keep raising a notification of an ad the game has already let go.
// A handler subscribed with an owner runs only while that engine object lives; handlers added
// or owners destroyed during a raise take effect from the next raise.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

template <typename... Args>
class Notification {
public:
    using Handler = std::function<void(const Args&...)>;

    void Subscribe(Handler handler) { handlers_->push_back({std::nullopt, std::move(handler)}); }
    void Subscribe(const Object& owner, Handler handler) { handlers_->push_back({owner.id(), std::move(handler)}); }

    void Raise(const Args&... args) const {
        // The list is held for the whole raise: a handler may drop the object this belongs to.
        const std::shared_ptr<std::vector<Entry>> handlers = handlers_;
        const std::size_t count = handlers->size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!OwnerLives((*handlers)[i])) continue;
            const Handler handler = (*handlers)[i].handler;  // the list may grow while it runs
            handler(args...);
        }
        std::erase_if(*handlers, [](const Entry& entry) { return !OwnerLives(entry); });
    }

    std::size_t subscriberCount() const { return handlers_->size(); }

private:
    struct Entry {
        std::optional<ObjectId> owner;
        Handler handler;
    };
    static bool OwnerLives(const Entry& entry) { return !entry.owner || ObjectRegistry::Find(*entry.owner); }

    std::shared_ptr<std::vector<Entry>> handlers_ = std::make_shared<std::vector<Entry>>();
};

}  // namespace engine
