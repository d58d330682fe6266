#pragma once
// PhysicsWorld: the engine's 3D simulation, on Bullet. Made on first use
// (Engine::Current().System<PhysicsWorld>()); colliders and bodies join it while they are live.
// Each physics step: poses of moved colliders and bodies go in, the world steps, dynamic bodies
// write their poses back to their Transforms, bodies set to freeze at rest that have come to
// rest leave the simulation, and each pair of colliders that began to touch is reported once to both sides.
// Frozen bodies stay in the world for queries and dynamic bodies, but no step touches them.

#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class PhysicsBody;
class Rigidbody;

class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running engine's world, made on first use.
    static PhysicsWorld& Current();

    void FixedStep(float fixedDeltaTime) override;

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                      QueryTriggerInteraction triggers) const;
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers) const;

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void SetQueriesHitTriggers(bool hitTriggers) { queriesHitTriggers_ = hitTriggers; }
    // The dynamic bodies a step moves (frozen ones are not among them).
    int simulatedBodyCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct State;

    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Attach(Rigidbody& rigidbody);
    void Detach(Rigidbody& rigidbody);
    // Takes a body out of the simulation and puts it back, after a change of kind or mass.
    void Reinsert(PhysicsBody& body);
    // Two bodies that now ignore each other lose their pair at once; two that touch again
    // pair afresh.
    void RefreshPair(PhysicsBody& a, PhysicsBody& b, bool ignored);
    void Insert(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    void RefreshFilters();
    void RefreshFilter(PhysicsBody& body, std::uint32_t changedLayers);
    void SyncBodies(float fixedDeltaTime);
    void WriteBackBodies();
    // Bodies that freeze at rest and have come to rest leave the simulation.
    void FreezeSettledBodies(float fixedDeltaTime);
    // Frozen bodies that a moving solid body came near rejoin the simulation, as sleeping ones
    // would wake; a body at rest beside them, woken or not, leaves them be.
    void WakeMetBodies();
    bool HitsTriggers(QueryTriggerInteraction triggers) const;

    std::unique_ptr<State> state_;
    LayerCollisionMatrix layers_;
    std::uint32_t changedLayers_ = 0;  // layers whose collision mask changed since the last step
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
};

}  // namespace engine
