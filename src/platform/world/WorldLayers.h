#pragma once
// Every layer the game puts objects on or tests, named once: the world's soldiers, props and
// explosions, the player's side and the screen's fade agree on these numbers.

#include <array>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace engine::WorldLayers {

// The world's ground, walls and props.
inline constexpr int kDefault = 0;
// What ray casts pass unless asked for it: soldiers' movement capsules, coins and pickups.
inline constexpr int kIgnoreRaycast = LayerMask::kIgnoreRaycastLayer;
// Effects with bodies: they land on the world and touch nothing of the player or the soldiers.
inline constexpr int kEffects = 8;
// The player's trigger volumes, which effects pass.
inline constexpr int kPlayerTriggers = 10;
inline constexpr int kPlayer = 11;
// The player's weapons: they touch neither the player nor each other.
inline constexpr int kPlayerWeapons = 12;
// Soldiers' body parts.
inline constexpr int kCharacters = 13;
// The full-screen fade panel of a gameplay scene.
inline constexpr int kScreenFade = 14;
// The player's own body, which cutscene cameras show and the player's eyes do not.
inline constexpr int kThirdPersonBody = 15;
// Aim-assist targets: they answer the aim-assist ray and touch nothing.
inline constexpr int kAimAssist = 16;
// Colliders that auto-shoot's ray passes.
inline constexpr int kAutoShootIgnored = 26;

// What a blast searches by default: props, the player and soldiers' body parts.
inline constexpr int kBlastMask = LayerMask::Of({kDefault, kPlayer, kCharacters});

// Each name has a layer of its own.
inline constexpr std::array kNamed{kDefault,         kIgnoreRaycast, kEffects,         kPlayerTriggers,
                                   kPlayer,          kPlayerWeapons, kCharacters,      kScreenFade,
                                   kThirdPersonBody, kAimAssist,     kAutoShootIgnored};

constexpr bool EachNameHasItsOwnLayer() {
    for (std::size_t a = 0; a < kNamed.size(); ++a) {
        if (kNamed[a] < 0 || kNamed[a] >= GameObject::kLayerCount) return false;
        for (std::size_t b = a + 1; b < kNamed.size(); ++b) {
            if (kNamed[a] == kNamed[b]) return false;
        }
    }
    return true;
}
static_assert(EachNameHasItsOwnLayer(), "two layer names share a number, or one is outside the layers");

}  // namespace engine::WorldLayers
