/*
 * Gives 2D physics a circle; a radius set while there is no fixture is just stored for shape() to
 * return.
 */
#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    Shape shape() const override { return {.kind = Shape::Kind::Circle, .radius = radius_}; }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
