/*
 * Draws a few named sprites as ImGui lines and circles scaled to a rectangle. Draw looks the name
 * up in kShapes, derives centre, reach and line width from the rectangle, and uses Spokes for both
 * the cross and the X. An unlisted name adds nothing and returns false, which leaves the drawing
 * to the caller.
 */
#include "platform/window/SpriteShapes.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr float kLineShare = 0.08f;  // a line's thickness, as a share of the rectangle's side
constexpr float kGapShare = 0.3f;    // the open middle of the cross and the X
constexpr float kMinLine = 1.5f;     // pixels

enum class Shape { Cross, Ex, Ring, SlashedRing };

struct NamedShape {
    std::string_view sprite;
    Shape shape;
};

// Names must match exactly, case included; several may share a shape.
constexpr std::array kShapes{
    NamedShape{"crosshair", Shape::Cross},   NamedShape{"hitmarker", Shape::Ex},
    NamedShape{"pickup", Shape::Ring},       NamedShape{"swap", Shape::Ring},
    NamedShape{"weaponpickup", Shape::Ring}, NamedShape{"ammopickup", Shape::Ring},
    NamedShape{"healthpickup", Shape::Ring}, NamedShape{"nopickup", Shape::SlashedRing},
};

// Four strokes from the middle outward along the directions (dx, dy), leaving the gap open.
void Spokes(ImDrawList& drawList, ImVec2 centre, float half, float line, ImU32 colour, float dx, float dy) {
    const float inner = half * kGapShare;
    // Each turn draws one stroke along (dx, dy) and one along its perpendicular (-dy, dx); the
    // second turn adds their opposites.
    for (const float sign : {1.0f, -1.0f}) {
        drawList.AddLine(ImVec2(centre.x + sign * dx * inner, centre.y + sign * dy * inner),
                         ImVec2(centre.x + sign * dx * half, centre.y + sign * dy * half), colour, line);
        drawList.AddLine(ImVec2(centre.x - sign * dy * inner, centre.y + sign * dx * inner),
                         ImVec2(centre.x - sign * dy * half, centre.y + sign * dx * half), colour, line);
    }
}

}  // namespace

bool SpriteShapes::Draw(ImDrawList& drawList, std::string_view sprite, ImVec2 low, ImVec2 high, ImU32 colour) {
    const auto* named = std::find_if(kShapes.begin(), kShapes.end(),
                                     [sprite](const NamedShape& shape) { return shape.sprite == sprite; });
    if (named == kShapes.end()) return false;
    const ImVec2 centre((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f);
    const float half = std::min(high.x - low.x, high.y - low.y) * 0.5f;
    // A side of 100 gives a line of 8; a side of 10 would give 0.8 and is raised to 1.5.
    const float line = std::max(half * 2.0f * kLineShare, kMinLine);
    constexpr float kDiagonal = 0.70710678f;
    switch (named->shape) {
        case Shape::Cross:
            Spokes(drawList, centre, half, line, colour, 1.0f, 0.0f);
            break;
        case Shape::Ex:
            Spokes(drawList, centre, half, line, colour, kDiagonal, kDiagonal);
            break;
        case Shape::SlashedRing:
            drawList.AddLine(ImVec2(centre.x - half * kDiagonal, centre.y + half * kDiagonal),
                             ImVec2(centre.x + half * kDiagonal, centre.y - half * kDiagonal), colour, line);
            [[fallthrough]];
        case Shape::Ring:
            // The stroke is centred on the radius, so pulling it in by half a line keeps the outer
            // edge within the rectangle: 50 - 4 = 46 for a side of 100.
            drawList.AddCircle(centre, half - line * 0.5f, colour, 0, line);
            break;
    }
    return true;
}

}  // namespace engine
