#pragma once
// PhysicsWorld2D: the engine's flat simulation, on Box2D, made on first use. Each physics step
// takes in Transforms moved from code, steps the world under gravity (0, -9.81) and writes the
// dynamic bodies back.

#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"

#include <memory>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

class PhysicsWorld2D final : public EngineSystem {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    static PhysicsWorld2D& Current();

    void FixedStep(float fixedDeltaTime) override;
    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask) const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct State;

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Attach(Rigidbody2D& rigidbody);
    void Detach(Rigidbody2D& rigidbody);
    void ApplySettings(Rigidbody2D& rigidbody);
    b2Body* CreateBody(Transform& owner, Rigidbody2D* rigidbody);
    void DestroyBody(b2Body* body);

    std::unique_ptr<State> state_;
};

}  // namespace engine
