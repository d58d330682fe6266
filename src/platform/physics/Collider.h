#pragma once
// Collider: a physics shape on a game object. Solid colliders under a Rigidbody (on its object
// or below it) move with that body; the others stand still where their Transform puts them,
// following it when code moves it. A trigger reports overlaps (OnTriggerEnter) and pushes
// nothing. The collider's layer is its object's layer. It takes part in physics while it is
// active and enabled.

#include "platform/core/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"

#include <memory>

namespace engine {

class PhysicsBody;
class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    // The body this collider moves with; null for a static collider.
    Rigidbody* attachedRigidbody() const { return attachedRigidbody_; }
    // The world box around the shape; empty, at the object's position, while out of physics.
    Bounds bounds() const;
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Rebuilds the physics shape after a change of its dimensions.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    bool isTrigger_ = false;
    Vector3 center_{0.0f};
    PhysicsBody* home_ = nullptr;           // the body whose shape holds this collider
    std::unique_ptr<PhysicsBody> ownBody_;  // when this collider is a body of its own
    Rigidbody* attachedRigidbody_ = nullptr;
};

}  // namespace engine
