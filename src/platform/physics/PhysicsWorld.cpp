#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/CapsuleBoxAlgorithm.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeRay.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {
// Bullet threads a free list through every slot of its manifold and algorithm pools when a world
// is made: at its default of 4096 slots each, that is 4 MB written (a thousand fresh pages for a
// short process) per scene. A level meets about a hundred pairs at the most; beyond the pools,
// Bullet takes memory from the allocator like any other.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 512;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return sizes;
}
}  // namespace

struct PhysicsWorld::State {
    // First, so that Bullet's first allocation already comes from the pools.
    struct PooledMemory {
        PooledMemory() { bullet::UsePooledMemory(); }
    } pooledMemory;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    // A sphere meets a box in closed form: Bullet's default sends the pair through GJK.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
    // And so does a capsule (a character on the ground), save for deep overlaps.
    CapsuleBoxAlgorithm::CreateFunc capsuleBox{
        *configuration.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE), false};
    CapsuleBoxAlgorithm::CreateFunc boxCapsule{
        *configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE), true};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    CollisionFilter filter;
    ContactTracker contacts;
    std::vector<PhysicsBody*> bodies;   // those it steps, in the order they joined
    std::vector<PhysicsBody*> resting;  // frozen ones, which no step reads or writes
    std::vector<Rigidbody*> settled;    // come to rest, or met by a moving body, in this step
};

namespace {

// A ray cast that keeps the closest hit on a collider the query accepts. The broadphase finds
// the bodies whose bounds the ray crosses; each accepted collider's shape is then met exactly.
// A ray answers to its layer mask alone, not to the layer matrix of what collides with what:
// a layer that touches nothing (aim-assist targets) is still found by a ray that asks for it.
class ClosestAcceptedHit final : public btBroadphaseRayCallback {
public:
    ClosestAcceptedHit(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers)
        : ray_(from, to), layerMask_(layerMask), hitTriggers_(hitTriggers) {
        const btVector3 span = to - from;
        const btVector3 direction = span.normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = direction.dot(span);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const PhysicsBody* body = PhysicsBody::Of(proxy);
        if (!body) return true;
        body->ForEachShape([this](Collider& collider, const btCollisionShape& shape, const btTransform& pose) {
            if (!Accepts(collider)) return;
            if (const auto met = ray_.Cast(shape, pose, fraction)) {
                fraction = met->fraction;
                normal = met->normal;
                hit = &collider;
            }
        });
        return true;
    }

    Collider* hit = nullptr;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};

private:
    bool Accepts(const Collider& collider) const {
        return LayerMask::Contains(layerMask_, collider.gameObject().layer()) &&
               (hitTriggers_ || !collider.isTrigger());
    }

    ShapeRay ray_;
    int layerMask_;
    bool hitTriggers_;
};

// Collects the accepted colliders that a query shape touches or contains.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& query, int layerMask, bool hitTriggers)
        : query_(query), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                             const btCollisionObjectWrapper* wrap1, int, int) override {
        const btCollisionObjectWrapper* other = wrap0->getCollisionObject() == &query_ ? wrap1 : wrap0;
        auto* collider = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (point.getDistance() > 0 || !collider) return 0;
        const bool accepted =
            LayerMask::Contains(layerMask_, collider->gameObject().layer()) && (hitTriggers_ || !collider->isTrigger());
        if (accepted && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& query_;
    int layerMask_;
    bool hitTriggers_;
};

// Contacts are solved in six passes a step, the usual count of mobile game engines; Bullet's ten
// cost two thirds more for piles of bodies that look the same.
constexpr int kSolverIterations = 6;

bool CreatedEarlier(const Collider* a, const Collider* b) {
    return a->id().index != b->id().index ? a->id().index < b->id().index : a->id().generation < b->id().generation;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {
    state_->world.setGravity(ToBt(kGravity));
    state_->world.setForceUpdateAllAabbs(false);
    state_->world.getPairCache()->setOverlapFilterCallback(&state_->filter);
    state_->world.getSolverInfo().m_numIterations = kSolverIterations;
    state_->boxSphere.m_swapped = true;
    state_->dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &state_->sphereBox);
    state_->dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &state_->boxSphere);
    state_->dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &state_->capsuleBox);
    state_->dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &state_->boxCapsule);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().System<PhysicsWorld>(); }

// ---- Membership ---------------------------------------------------------------------------

namespace {
// The nearest live Rigidbody at or above the collider's object.
Rigidbody* BodyAbove(const Collider& collider) {
    for (const Transform* node = &collider.transform(); node; node = node->parent()) {
        Rigidbody* body = node->gameObject().GetComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}
}  // namespace

void PhysicsWorld::Attach(Collider& collider) {
    if (collider.home_) return;
    Rigidbody* body = BodyAbove(collider);
    collider.attachedRigidbody_ = body;
    if (body && body->body_ && !collider.isTrigger()) {
        PhysicsBody& home = *body->body_;
        Remove(home);
        home.Add(collider);
        home.ApplySettings(kGravity);
        Insert(home);
        collider.home_ = &home;
        return;
    }
    collider.ownBody_ = std::make_unique<PhysicsBody>(collider.transform(), body, collider.isTrigger());
    collider.ownBody_->Add(collider);
    collider.home_ = collider.ownBody_.get();
    Insert(*collider.home_);
}

void PhysicsWorld::Detach(Collider& collider) {
    PhysicsBody* home = std::exchange(collider.home_, nullptr);
    collider.attachedRigidbody_ = nullptr;
    if (!home) return;
    Remove(*home);
    home->Remove(collider);
    if (home == collider.ownBody_.get()) {
        collider.ownBody_.reset();
        return;
    }
    home->ApplySettings(kGravity);
    Insert(*home);
}

namespace {
bool InPlay(const Collider& collider) {
    return collider.enabled() && collider.gameObject().activeInHierarchy() && !collider.IsDestroyed();
}
}  // namespace

void PhysicsWorld::Attach(Rigidbody& rigidbody) {
    rigidbody.body_ = std::make_unique<PhysicsBody>(rigidbody.transform(), &rigidbody, false);
    rigidbody.body_->ApplySettings(kGravity);
    Insert(*rigidbody.body_);
    // Colliders below that stood alone (or joined a body further up) now join this one.
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
        if (!collider->home_) continue;
        Detach(*collider);
        Attach(*collider);
    }
}

void PhysicsWorld::Detach(Rigidbody& rigidbody) {
    if (!rigidbody.body_) return;
    std::vector<Collider*> carried = rigidbody.body_->colliders();
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
        if (collider->attachedRigidbody() == &rigidbody && collider->isTrigger()) carried.push_back(collider);
    }
    for (Collider* collider : carried) Detach(*collider);
    Remove(*rigidbody.body_);
    rigidbody.body_.reset();
    // What stays in play becomes static, or joins a body further up.
    for (Collider* collider : carried) {
        if (InPlay(*collider)) Attach(*collider);
    }
}

void PhysicsWorld::Insert(PhysicsBody& body) {
    body.TakeShapeChange();  // a body joining the world has no pairs yet
    body.filterLayer = body.ownerLayer();
    const int group = static_cast<int>(1u << body.filterLayer);
    const int mask = static_cast<int>(layers_.CollidesWith(body.filterLayer));
    if (btRigidBody* rigid = body.rigid()) {
        state_->world.addRigidBody(rigid, group, mask);
    } else {
        state_->world.addCollisionObject(&body.object(), group, mask);
    }
    const Rigidbody* rigidbody = body.rigidbody();
    (rigidbody && rigidbody->isFrozen() ? state_->resting : state_->bodies).push_back(&body);
}

void PhysicsWorld::Remove(PhysicsBody& body) {
    const auto drop = [&body](std::vector<PhysicsBody*>& list) { return std::erase(list, &body) > 0; };
    if (!drop(state_->bodies) && !drop(state_->resting)) return;
    if (btRigidBody* rigid = body.rigid()) {
        state_->world.removeRigidBody(rigid);
    } else {
        state_->world.removeCollisionObject(&body.object());
    }
}

void PhysicsWorld::Reinsert(PhysicsBody& body) {
    Remove(body);
    body.ApplySettings(kGravity);
    Insert(body);
}

void PhysicsWorld::RefreshPair(PhysicsBody& a, PhysicsBody& b, bool ignored) {
    if (!ignored) {
        Reinsert(a);
        return;
    }
    btBroadphaseProxy* proxyA = a.object().getBroadphaseHandle();
    btBroadphaseProxy* proxyB = b.object().getBroadphaseHandle();
    if (proxyA && proxyB) state_->world.getPairCache()->removeOverlappingPair(proxyA, proxyB, &state_->dispatcher);
}

// ---- Stepping -----------------------------------------------------------------------------

void PhysicsWorld::RefreshFilters() {
    const std::uint32_t changed = std::exchange(changedLayers_, 0u);
    for (const auto* list : {&state_->bodies, &state_->resting}) {
        for (PhysicsBody* body : *list) RefreshFilter(*body, changed);
    }
}

void PhysicsWorld::RefreshFilter(PhysicsBody& body, std::uint32_t changedLayers) {
    const int layer = body.ownerLayer();
    if (layer == body.filterLayer && !((changedLayers >> layer) & 1u)) return;
    body.filterLayer = layer;
    btBroadphaseProxy* proxy = body.object().getBroadphaseHandle();
    proxy->m_collisionFilterGroup = static_cast<int>(1u << layer);
    proxy->m_collisionFilterMask = static_cast<int>(layers_.CollidesWith(layer));
    // A new proxy pairs afresh under the new filter and drops pairs the filter now refuses.
    state_->world.refreshBroadphaseProxy(&body.object());
}

int PhysicsWorld::simulatedBodyCount() const { return state_->world.getNonStaticRigidBodies().size(); }

void PhysicsWorld::SyncBodies(float) {
    for (PhysicsBody* body : state_->bodies) {
        const bool staticMoved = body->PullPose();
        const bool reshaped = body->TakeShapeChange();
        // Pairs made for an old shape would keep its collision algorithm.
        if (reshaped)
            state_->world.getPairCache()->cleanProxyFromPairs(body->object().getBroadphaseHandle(),
                                                              &state_->dispatcher);
        if (reshaped || staticMoved) state_->world.updateSingleAabb(&body->object());
    }
}

void PhysicsWorld::WriteBackBodies() {
    for (PhysicsBody* body : state_->bodies) body->PushPose();
}

void PhysicsWorld::FreezeSettledBodies(float fixedDeltaTime) {
    auto& settled = state_->settled;
    settled.clear();
    for (PhysicsBody* body : state_->bodies) {
        if (body->Settle(fixedDeltaTime)) settled.push_back(body->rigidbody());
    }
    for (Rigidbody* rigidbody : settled) rigidbody->Freeze();
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    RefreshFilters();
    SyncBodies(fixedDeltaTime);
    state_->world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    WriteBackBodies();
    FreezeSettledBodies(fixedDeltaTime);
    state_->contacts.Collect(state_->dispatcher);
    state_->contacts.Deliver();
    WakeMetBodies();
}

// A frozen body wakes when a moving dynamic body touches it, not when their bounds merely
// overlap: a body falling beside it leaves it where it lies, and a kinematic one (a living
// soldier walking through a corpse) never meets it. A body that freezes at rest itself (a
// falling corpse) lands on a frozen one as on the ground.
void PhysicsWorld::WakeMetBodies() {
    if (state_->resting.empty()) return;
    auto& met = state_->settled;
    met.clear();
    btDispatcher& dispatcher = state_->dispatcher;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const PhysicsBody* a = PhysicsBody::Of(manifold.getBody0());
        const PhysicsBody* b = PhysicsBody::Of(manifold.getBody1());
        if (!a || !b || a->isFrozen() == b->isFrozen() || !ContactTracker::Touching(manifold)) continue;
        const PhysicsBody& mover = a->isFrozen() ? *b : *a;
        const bool debris = mover.rigidbody() && mover.rigidbody()->freezesAtRest();
        if (!debris && !mover.isTrigger() && mover.isMoving()) met.push_back((a->isFrozen() ? a : b)->rigidbody());
    }
    for (Rigidbody* rigidbody : met) rigidbody->WakeUp();
}

// ---- Settings -----------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!LayerCollisionMatrix::IsLayer(layer1) || !LayerCollisionMatrix::IsLayer(layer2)) {
        Debug::LogError("Physics: IgnoreLayerCollision({}, {}): layers run from 0 to {}", layer1, layer2,
                        LayerCollisionMatrix::kLayers - 1);
        return;
    }
    if (layers_.IsIgnored(layer1, layer2) == ignore) return;
    layers_.Ignore(layer1, layer2, ignore);
    changedLayers_ |= (1u << layer1) | (1u << layer2);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!LayerCollisionMatrix::IsLayer(layer1) || !LayerCollisionMatrix::IsLayer(layer2)) return false;
    return layers_.IsIgnored(layer1, layer2);
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                          : triggers == QueryTriggerInteraction::Collide;
}

// ---- Queries ------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) const {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || state_->bodies.empty()) return std::nullopt;
    direction /= length;
    // An endless ray ends where the world's contents do.
    btVector3 worldMin, worldMax;
    state_->broadphase.getBroadphaseAabb(worldMin, worldMax);
    const float reach =
        glm::length(glm::max(glm::abs(FromBt(worldMin) - origin), glm::abs(FromBt(worldMax) - origin))) + 1.0f;
    const float distance = std::min(maxDistance, reach);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * distance);
    ClosestAcceptedHit callback(from, to, layerMask, HitsTriggers(triggers));
    state_->broadphase.rayTest(from, to, callback);
    if (!callback.hit) return std::nullopt;
    RaycastHit hit;
    hit.point = FromBt(from.lerp(to, callback.fraction));
    hit.normal = FromBt(callback.normal);
    hit.distance = callback.fraction * distance;
    hit.collider = callback.hit;
    hit.rigidbody = callback.hit->attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &callback.hit->transform();
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
    if (!(radius >= 0.0f)) return {};
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCollector collector(query, layerMask, HitsTriggers(triggers));
    state_->world.contactTest(&query, collector);
    std::sort(collector.found.begin(), collector.found.end(), CreatedEarlier);
    return std::move(collector.found);
}

}  // namespace engine
