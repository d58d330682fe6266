#pragma once
// The layers the world's soldiers, props and explosions agree on with the player's side.

#include "platform/physics/LayerMask.h"

namespace engine::WorldLayers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = LayerMask::kIgnoreRaycastLayer;  // soldiers' movement capsules
inline constexpr int kPlayer = 11;
inline constexpr int kCharacters = 13;  // soldiers' body parts
inline constexpr int kAimAssist = 14;   // aim-assist targets: answer the aim-assist ray, touch nothing

// What a blast searches by default: props, the player and soldiers' body parts.
inline constexpr int kBlastMask = LayerMask::Of({kDefault, kPlayer, kCharacters});

}  // namespace engine::WorldLayers
