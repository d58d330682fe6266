/*
 * Keeps texture offsets in a list searched linearly by property name. Reading an unset name adds
 * no entry; setting one overwrites its entry or appends a new one.
 */
#include "platform/scene/Material.h"

#include <algorithm>

namespace engine {

namespace {
// Templated on the container so the const getter and the setter, which writes through the
// iterator, share one search.
template <typename Offsets>
auto FindOffset(Offsets& offsets, std::string_view property) {
    return std::ranges::find_if(offsets, [property](const auto& entry) { return entry.first == property; });
}
}  // namespace

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const auto found = FindOffset(offsets_, property);
    return found == offsets_.end() ? Vector2(0.0f) : found->second;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    const auto found = FindOffset(offsets_, property);
    if (found != offsets_.end()) {
        found->second = offset;
    } else {
        offsets_.emplace_back(std::string(property), offset);
    }
}

}  // namespace engine
