#pragma once
// The tags the world's soldiers, props and explosions agree on with the player's side.

#include <string_view>

namespace engine::WorldTags {

inline constexpr std::string_view kPlayer = "Player";  // the player's root object

}  // namespace engine::WorldTags
