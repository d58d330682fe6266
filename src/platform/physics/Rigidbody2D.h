#pragma once
// Rigidbody2D: puts its object under the flat simulation. A dynamic body falls and is pushed,
// and writes its place (x, y) and turn about Z to its Transform after each step; a kinematic
// one follows its Transform. Its colliders are those on its own object.

#include "platform/core/Component.h"
#include "platform/physics/ForceMode2D.h"

class b2Body;

namespace engine {

class Rigidbody2D final : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    Vector2 position() const;
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    float gravityScale_ = 1.0f;
    b2Body* body_ = nullptr;
};

}  // namespace engine
