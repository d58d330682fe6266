#pragma once
// Material: how a renderer colours its surface: a tint, how much of it glows unlit, the pattern
// the window paints over the tint, and the offsets of its textures by property name ("_MainTex" is the main texture),
// which scrolling surfaces move every frame.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/MathTypes.h"

namespace engine {

// A pattern the window paints over a surface's tint. Ground and walls take theirs in world
// metres (a stretched block keeps its scale); the others follow the shape's own faces.
enum class SurfacePattern {
    Plain,
    Noise,    // earth, sand, grass: blotches of lighter and darker tint
    Tiles,    // paving and block walls: one-metre tiles with dark joints
    Stripes,  // sheet metal: vertical ribs
    Planks,   // crates: boards with seams and grain
    Hazard,   // a band of yellow and black stripes round the middle
    Cross,    // a green cross on every face (a medkit)
};

class Material {
public:
    inline static const std::string kMainTexture = "_MainTex";

    Color color = Color::white;
    // 0: lit by the scene's light; 1: shows its colour as it is, unlit (flashes, tracers, fire).
    float emission = 0.0f;
    SurfacePattern surface = SurfacePattern::Plain;

    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }
    // Offsets of properties never set read as zero.
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);

private:
    std::vector<std::pair<std::string, Vector2>> offsets_;  // in the order first set
};

}  // namespace engine
