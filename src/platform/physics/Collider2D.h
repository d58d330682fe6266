#pragma once
// Collider2D: a flat shape in the X-Y plane, simulated by PhysicsWorld2D. It moves with the
// Rigidbody2D on its own object, or stands still where its Transform puts it.

#include "platform/core/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    struct Shape {
        enum class Kind { Circle, Box };
        Kind kind = Kind::Circle;
        Vector2 offset{0.0f};
        float radius = 0.5f;
        Vector2 size{1.0f};
    };

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    Rigidbody2D* attachedRigidbody() const { return attachedRigidbody_; }
    virtual Shape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShapeChanged();

private:
    friend class PhysicsWorld2D;

    bool isTrigger_ = false;
    Vector2 offset_{0.0f};
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;
    Rigidbody2D* attachedRigidbody_ = nullptr;
};

}  // namespace engine
