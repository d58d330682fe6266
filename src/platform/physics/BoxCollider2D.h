/*
 * Gives 2D physics a box, one unit on each side by default; resizing it while it has a fixture
 * attaches it afresh.
 */
#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        ShapeChanged();
    }
    Shape shape() const override { return {.kind = Shape::Kind::Box, .size = size_}; }

private:
    Vector2 size_{1.0f};
};

}  // namespace engine
