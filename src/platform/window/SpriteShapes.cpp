/*
 * Draws a fixed set of named sprites as vector shapes through ImGui's draw list, so they need no
 * image. Draw looks the name up in one table, fits a centred square into the rectangle, derives a
 * stroke width from it and hands over to a helper for the shape. Stroked shapes are handled in
 * Draw's own switch and filled icons fall through to Icon, while the scope and the edge glow take
 * the whole rectangle. No state is kept between calls.
 */
#include "platform/window/SpriteShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kLineShare = 0.08f;  // a line's thickness, as a share of the rectangle's side
constexpr float kGapShare = 0.3f;    // the open middle of the cross and the X
constexpr float kMinLine = 1.5f;     // pixels

constexpr float kShade = 0.55f;  // the darker tone of a filled icon's details

// A new value needs a case in Draw or in Icon. Without one it ends in Icon's empty default:
// nothing appears, yet Draw still returns true.
enum class Shape {
    Cross,
    Ex,
    Ring,
    SlashedRing,
    Coin,
    Gem,
    Banknote,
    Trophy,
    Padlock,
    Scope,
    Dot,
    Diamond,
    Arrow,
    EdgeGlow
};

struct NamedShape {
    std::string_view sprite;
    Shape shape;
};

// Names match exactly, case included, and several may share a shape. The array takes its length
// from the rows, so adding one needs no count changed.
constexpr std::array kShapes{
    NamedShape{"crosshair", Shape::Cross},   NamedShape{"hitmarker", Shape::Ex},
    NamedShape{"pickup", Shape::Ring},       NamedShape{"swap", Shape::Ring},
    NamedShape{"weaponpickup", Shape::Ring}, NamedShape{"ammopickup", Shape::Ring},
    NamedShape{"healthpickup", Shape::Ring}, NamedShape{"nopickup", Shape::SlashedRing},
    NamedShape{"gold", Shape::Coin},         NamedShape{"gems", Shape::Gem},
    NamedShape{"cash", Shape::Banknote},     NamedShape{"trophy", Shape::Trophy},
    NamedShape{"lock", Shape::Padlock},      NamedShape{"scope", Shape::Scope},
    NamedShape{"dot", Shape::Dot},           NamedShape{"coin", Shape::Dot},
    NamedShape{"enemy", Shape::Diamond},     NamedShape{"arrow", Shape::Arrow},
    NamedShape{"ring", Shape::Ring},         NamedShape{"edgeglow", Shape::EdgeGlow},
};

// Scales the colour channels and keeps alpha, so details fade together with their icon: a channel
// of 255 becomes 140.
ImU32 Shaded(ImU32 colour) {
    ImVec4 tone = ImGui::ColorConvertU32ToFloat4(colour);
    tone.x *= kShade;
    tone.y *= kShade;
    tone.z *= kShade;
    return ImGui::ColorConvertFloat4ToU32(tone);
}

// The filled icons, drawn in the square of side 2 * half around `centre`.
void Icon(ImDrawList& drawList, Shape shape, ImVec2 centre, float half, float line, ImU32 colour) {
    // Maps icon coordinates from -1 to 1 onto the square; y grows downward, so -1 is the top edge.
    const auto at = [centre, half](float x, float y) { return ImVec2(centre.x + x * half, centre.y + y * half); };
    switch (shape) {
        case Shape::Coin:
            drawList.AddCircleFilled(centre, half, colour);
            drawList.AddCircle(centre, half * 0.65f, Shaded(colour), 0, line);
            break;
        case Shape::Gem:
            drawList.AddQuadFilled(at(0.0f, -1.0f), at(0.8f, -0.3f), at(0.0f, 1.0f), at(-0.8f, -0.3f), colour);
            drawList.AddLine(at(-0.8f, -0.3f), at(0.8f, -0.3f), Shaded(colour), line);
            break;
        case Shape::Banknote:
            // The last argument is a corner radius here, not a stroke width. The note is 2 wide by
            // 1.2 high in icon units.
            drawList.AddRectFilled(at(-1.0f, -0.6f), at(1.0f, 0.6f), colour, line);
            drawList.AddCircle(centre, half * 0.35f, Shaded(colour), 0, line);
            break;
        case Shape::Trophy:
            drawList.AddRectFilled(at(-0.7f, -0.9f), at(0.7f, -0.2f), colour);
            // The circle's upper half lies within the cup's rectangle and its lower half rounds
            // the bottom down to 0.5, so the stem, starting at 0.3, joins without a gap.
            drawList.AddCircleFilled(at(0.0f, -0.2f), half * 0.7f, colour);
            drawList.AddRectFilled(at(-0.12f, 0.3f), at(0.12f, 0.75f), colour);
            drawList.AddRectFilled(at(-0.5f, 0.75f), at(0.5f, 1.0f), colour);
            break;
        case Shape::Dot:
            drawList.AddCircleFilled(centre, half, colour);
            break;
        case Shape::Diamond:
            drawList.AddQuadFilled(at(0.0f, -1.0f), at(1.0f, 0.0f), at(0.0f, 1.0f), at(-1.0f, 0.0f), colour);
            break;
        case Shape::Padlock:
            drawList.AddCircle(at(0.0f, -0.35f), half * 0.45f, colour, 0, line * 1.5f);
            // The body starts at -0.2 and covers the foot of the ring, which reaches down to 0.1,
            // leaving an arch as the shackle. The keyhole has to come after the body to show on
            // it.
            drawList.AddRectFilled(at(-0.7f, -0.2f), at(0.7f, 0.9f), colour, line);
            drawList.AddCircleFilled(at(0.0f, 0.3f), half * 0.15f, Shaded(colour));
            break;
        default:
            break;
    }
}

// Four strokes from the middle outward along the directions (dx, dy), leaving the gap open.
void Spokes(ImDrawList& drawList, ImVec2 centre, float half, float line, ImU32 colour, float dx, float dy) {
    // (dx, dy) must have length 1 for the strokes to end at `half`. With half = 20 each runs from
    // 6 to 20 pixels out. The second line uses the direction turned a quarter, (-dy, dx), so (1,
    // 0) gives right, down, left and up.
    const float inner = half * kGapShare;
    for (const float sign : {1.0f, -1.0f}) {
        drawList.AddLine(ImVec2(centre.x + sign * dx * inner, centre.y + sign * dy * inner),
                         ImVec2(centre.x + sign * dx * half, centre.y + sign * dy * half), colour, line);
        drawList.AddLine(ImVec2(centre.x - sign * dy * inner, centre.y + sign * dx * inner),
                         ImVec2(centre.x - sign * dy * half, centre.y + sign * dx * half), colour, line);
    }
}

// A rifle scope's view over the whole rectangle: dark all round a round lens in the middle, and a
// reticle of fine cross hairs with heavier posts toward the rim.
void Scope(ImDrawList& drawList, ImVec2 low, ImVec2 high, ImU32 colour) {
    const ImVec2 centre((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f);
    // In a 1920 x 1080 rectangle the lens radius is 496.8 pixels, which leaves 43.2 above and
    // below it.
    const float lens = std::min(high.x - low.x, high.y - low.y) * 0.46f;
    // The side panels take the full height, so the top and bottom ones span only the lens's width
    // between them.
    drawList.AddRectFilled(low, ImVec2(centre.x - lens, high.y), colour);
    drawList.AddRectFilled(ImVec2(centre.x + lens, low.y), high, colour);
    drawList.AddRectFilled(ImVec2(centre.x - lens, low.y), ImVec2(centre.x + lens, centre.y - lens), colour);
    drawList.AddRectFilled(ImVec2(centre.x - lens, centre.y + lens), ImVec2(centre.x + lens, high.y), colour);
    // The lens's square corners: a ring from the rim out past them.
    const float ring = lens * 0.45f;
    // The stroke is centred on its radius, so it covers from 1.0 to 1.45 lens radii. The corners
    // of the lens's square lie at 1.414, just inside that; a thinner ring would leave them open.
    drawList.AddCircle(centre, lens + ring * 0.5f, colour, 128, ring);
    const float fine = std::max(lens * 0.004f, 1.0f);
    const float post = lens * 0.03f;
    drawList.AddLine(ImVec2(centre.x - lens, centre.y), ImVec2(centre.x + lens, centre.y), colour, fine);
    drawList.AddLine(ImVec2(centre.x, centre.y - lens), ImVec2(centre.x, centre.y + lens), colour, fine);
    // Posts stand at the left, the right and, after the loop, below; above the centre only the
    // fine line runs.
    for (const float sign : {1.0f, -1.0f}) {
        drawList.AddLine(ImVec2(centre.x + sign * lens * 0.45f, centre.y), ImVec2(centre.x + sign * lens, centre.y),
                         colour, post);
    }
    drawList.AddLine(ImVec2(centre.x, centre.y + lens * 0.45f), ImVec2(centre.x, centre.y + lens), colour, post);
    drawList.AddCircleFilled(centre, std::max(fine * 1.5f, 1.5f), colour);
}

// A dart pointing `angle` radians clockwise from up, its tip on the square's edge.
void Arrow(ImDrawList& drawList, ImVec2 centre, float half, float angle, ImU32 colour) {
    const float up[2] = {std::sin(angle), -std::cos(angle)};  // screen y grows downward
    // The heading turned a quarter clockwise on screen: at angle 0 ahead is up and across is
    // right, at pi / 2 ahead is right and across is down.
    const float side[2] = {-up[1], up[0]};
    const auto at = [&](float ahead, float across) {
        return ImVec2(centre.x + (up[0] * ahead + side[0] * across) * half,
                      centre.y + (up[1] * ahead + side[1] * across) * half);
    };
    // The notch at -0.4 makes the dart concave, so it is filled as two triangles sharing the line
    // from tip to notch.
    drawList.AddTriangleFilled(at(1.0f, 0.0f), at(-0.8f, 0.75f), at(-0.4f, 0.0f), colour);
    drawList.AddTriangleFilled(at(1.0f, 0.0f), at(-0.4f, 0.0f), at(-0.8f, -0.75f), colour);
}

// A glow along the rectangle's four edges, fading to nothing toward the middle.
void EdgeGlow(ImDrawList& drawList, ImVec2 low, ImVec2 high, ImU32 colour) {
    constexpr float kDepthShare = 0.07f;  // of the shorter side
    const float depth = std::min(high.x - low.x, high.y - low.y) * kDepthShare;
    // Keeps the colour and drops only alpha, so the blend fades out without shifting toward black.
    const ImU32 clear = colour & ~IM_COL32_A_MASK;
    // Corner colours go clockwise from the upper left. The four bands overlap in the rectangle's
    // corners, where the glow adds up.
    drawList.AddRectFilledMultiColor(low, ImVec2(high.x, low.y + depth), colour, colour, clear, clear);
    drawList.AddRectFilledMultiColor(ImVec2(low.x, high.y - depth), high, clear, clear, colour, colour);
    drawList.AddRectFilledMultiColor(low, ImVec2(low.x + depth, high.y), colour, clear, clear, colour);
    drawList.AddRectFilledMultiColor(ImVec2(high.x - depth, low.y), high, clear, colour, colour, clear);
}

}  // namespace

// Searches the same table as Draw, so it is true for exactly the names Draw accepts.
bool SpriteShapes::IsShape(std::string_view sprite) {
    return std::any_of(kShapes.begin(), kShapes.end(),
                       [sprite](const NamedShape& shape) { return shape.sprite == sprite; });
}

bool SpriteShapes::Draw(ImDrawList& drawList, std::string_view sprite, ImVec2 low, ImVec2 high, ImU32 colour,
                        float angle) {
    const auto* named = std::find_if(kShapes.begin(), kShapes.end(),
                                     [sprite](const NamedShape& shape) { return shape.sprite == sprite; });
    if (named == kShapes.end()) return false;
    const ImVec2 centre((low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f);
    // The shorter side decides: a 100 x 40 rectangle gives a centred square of side 40.
    const float half = std::min(high.x - low.x, high.y - low.y) * 0.5f;
    // A square of side 32 gets a line of 2.56 pixels; at side 16 the share would be 1.28, so the
    // minimum of 1.5 applies.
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
            // The slash rises from lower left to upper right, its ends at distance `half` from the
            // centre, on the ring's outer edge; the ring itself comes from the case below.
            drawList.AddLine(ImVec2(centre.x - half * kDiagonal, centre.y + half * kDiagonal),
                             ImVec2(centre.x + half * kDiagonal, centre.y - half * kDiagonal), colour, line);
            [[fallthrough]];
        case Shape::Ring:
            // The radius is pulled in by half the stroke so that the outer edge stays within the
            // square: half = 16 and line = 2.56 give 14.72.
            drawList.AddCircle(centre, half - line * 0.5f, colour, 0, line);
            break;
        case Shape::Arrow:
            // The only shape that uses `angle`.
            Arrow(drawList, centre, half, angle, colour);
            break;
        case Shape::Scope:
            Scope(drawList, low, high, colour);
            break;
        case Shape::EdgeGlow:
            EdgeGlow(drawList, low, high, colour);
            break;
        default:
            Icon(drawList, named->shape, centre, half, line, colour);
            break;
    }
    return true;
}

}  // namespace engine
