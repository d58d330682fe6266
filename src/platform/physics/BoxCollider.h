/*
 * Keeps a box size, 1 per axis by default, and stores a new one before calling ShapeChanged, so
 * shape() is already current there.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) {
        size_ = size;
        ShapeChanged();
    }
    ColliderShape shape() const override {
        return {.kind = ColliderShape::Kind::Box, .center = center(), .size = size_};
    }

private:
    Vector3 size_{1.0f};
};

}  // namespace engine
