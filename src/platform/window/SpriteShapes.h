#pragma once
// SpriteShapes: the sprites the window draws as line shapes of its own, since the game ships no
// images: the crosshair as a cross with a gap, the hit marker as an X, the pickup reticles as
// rings (a slashed ring for "nopickup"); the amounts' icons as a coin ("gold"), a cut stone
// ("gems") and a banknote ("cash"); a challenge's "trophy" as a cup and a locked level's "lock" as
// a padlock; a sniper's "scope" as the dark view round a lens with its reticle; for the minimap a
// round "dot" (also a "coin"), a "ring", an "enemy" diamond and an "arrow" that points the way of
// its angle; an "edgeglow" along the rectangle's edges (a screen's tinted frame). Any other
// sprite fills its rectangle.

#include <imgui.h>

#include <string_view>

namespace engine {

class SpriteShapes {
public:
    // Draws `sprite` in the rectangle low-high when it is one of the shapes; false otherwise.
    // `angle` (radians, clockwise from up) turns the arrow.
    // Whether `sprite` is one of the shapes (which, unlike a plain sprite, leave most of their
    // rectangle clear).
    static bool IsShape(std::string_view sprite);
    static bool Draw(ImDrawList& drawList, std::string_view sprite, ImVec2 low, ImVec2 high, ImU32 colour,
                     float angle = 0.0f);
};

}  // namespace engine
