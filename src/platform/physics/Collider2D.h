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
        float radius = 0.5f;
        Vector2 size{1.0f};
    };

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    Rigidbody2D* attachedRigidbody() const { return attachedRigidbody_; }
    virtual Shape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ShapeChanged();

private:
    friend class PhysicsWorld2D;

    bool isTrigger_ = false;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;
    Rigidbody2D* attachedRigidbody_ = nullptr;
};

}  // namespace engine
