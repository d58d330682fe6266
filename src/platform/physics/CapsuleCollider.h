#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A capsule standing along its object's Y axis; `height` runs from end to end.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    float height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Capsule, .center = center(), .radius = radius_, .height = height_};
    }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
