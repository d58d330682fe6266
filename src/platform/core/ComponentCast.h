#pragma once
// ComponentCast<T>: dynamic_cast for components, answered from a table per T of the dynamic
// types already met. A scene search asks "is this a T?" of every component it walks, and
// dynamic_cast answers each miss by walking the class tree and comparing type names; the table
// answers with one binary search over type addresses. Every verdict comes from dynamic_cast
// itself, so a type met under two type_info objects only costs a second entry. The game's logic
// runs on one thread, and so do these tables.

#include "platform/core/Component.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Whether each dynamic type met is a T, sorted by the address of its type_info.
class TypeVerdicts {
public:
    // 1 for a T, 0 for not, -1 when the type was not met yet.
    int Find(const std::type_info& type) const {
        const auto at = LowerBound(type);
        return at != verdicts_.end() && at->first == &type ? static_cast<int>(at->second) : -1;
    }
    void Add(const std::type_info& type, bool isT) { verdicts_.insert(LowerBound(type), {&type, isT}); }

private:
    using Verdict = std::pair<const std::type_info*, bool>;
    std::vector<Verdict>::const_iterator LowerBound(const std::type_info& type) const {
        return std::lower_bound(verdicts_.begin(), verdicts_.end(), &type,
                                [](const Verdict& verdict, const std::type_info* key) { return verdict.first < key; });
    }
    std::vector<Verdict> verdicts_;
};
}  // namespace detail

template <typename T>
T* ComponentCast(Component* component) {
    static detail::TypeVerdicts verdicts;
    const std::type_info& type = typeid(*component);
    const int known = verdicts.Find(type);
    if (known == 0) return nullptr;
    // A cross cast to an interface beside Component takes dynamic_cast for its offset.
    if constexpr (std::is_base_of_v<Component, T>) {
        if (known == 1) return static_cast<T*>(component);
    }
    T* match = dynamic_cast<T*>(component);
    if (known < 0) verdicts.Add(type, match != nullptr);
    return match;
}

}  // namespace engine
