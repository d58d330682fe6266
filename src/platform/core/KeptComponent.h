#pragma once
// KeptComponent<T>: the answer of `object.GetComponent<T>()` kept between calls, for code that
// asks the same object every frame. A component found stays the answer while it is not marked
// for destruction: components are only ever added after it, and a mark is never lifted. An
// object without one is searched again only once the search mark has moved (adding a
// component moves it). Asking about another object searches afresh.

#include <cstdint>

#include "platform/core/GameObject.h"

namespace engine {

template <typename T>
class KeptComponent {
public:
    T* Of(const GameObject& object) const {
        if (object.id() == owner_) {
            if (T* kept = kept_.Get(); kept != nullptr && !kept->IsDestroyed()) return kept;
            if (!found_ && mark_ == Object::searchMark()) return nullptr;
        }
        T* found = object.GetComponent<T>();
        owner_ = object.id();
        kept_ = found;
        found_ = found != nullptr;
        mark_ = Object::searchMark();
        return found;
    }
    T* Of(const GameObject* object) const { return object != nullptr ? Of(*object) : nullptr; }

private:
    mutable ObjectId owner_{};
    mutable Ref<T> kept_;
    mutable bool found_ = false;
    mutable std::uint64_t mark_ = 0;
};

}  // namespace engine
