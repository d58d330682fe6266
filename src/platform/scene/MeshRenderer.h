#pragma once
// MeshRenderer: the visual of a scene object: a primitive shape drawn with a material, at the
// object's transform. The headless engine only holds it; a renderer draws what it finds.

#include "platform/core/Component.h"
#include "platform/scene/Material.h"

namespace engine {

// Disc: a coin's shape, 0.5 across and 0.05 thick, standing on its edge facing Z.
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad, Disc };

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType shape, Color color = Color::white) : shape(shape) { material.color = color; }

    PrimitiveType shape = PrimitiveType::Cube;
    Material material;
};

}  // namespace engine
