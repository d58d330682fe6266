#pragma once
// MeshRenderer: the visual of a scene object: a primitive shape drawn with a material, at the
// object's transform. The headless engine only holds it; a renderer draws what it finds.

#include "platform/core/Component.h"
#include "platform/scene/Material.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType shape, Color color = Color::white) : shape(shape) { material.color = color; }

    PrimitiveType shape = PrimitiveType::Cube;
    Material material;
};

}  // namespace engine
