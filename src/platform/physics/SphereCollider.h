/*
 * Describes a sphere by its radius around the collider's centre; SetRadius stores the new value
 * before ShapeChanged(), so shape() already reports it.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Sphere, .center = center(), .radius = radius_};
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
