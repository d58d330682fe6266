// Frame cost of a fight: living soldiers closing in on a player and firing at it across a floor,
// with the ragdolls of dead ones lying about. Each figure comes with its baseline in the same
// run: Bullet on its own, stepping copies of the same bodies at the same rate and casting one
// sight ray per living soldier, which is the least any engine could spend on that world.
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/DamageArray.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/NpcRoster.h"
#include "platform/world/SoldierBuilder.h"
#include "platform/world/WorldLayers.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Takes the soldiers' shots; the game's player does more with them.
class Target final : public Component {
public:
    bool OnMessage(std::string_view name, const std::any&) override {
        if (name != kApplyDamageArrayMessage) return false;
        ++hits;
        return true;
    }
    long hits = 0;
};

Vector3 OnRing(int i, int count, float radius) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    return Vector3(std::sin(angle), 0.0f, std::cos(angle)) * radius;
}

// `living` soldiers around the player and `dead` ones killed beside it, run until the living
// fire from their range and the dead have lain still for a while.
Target* BuildFight(Engine& engine, int living, int dead) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(200, 1, 200));
    GameObject::Create("NPC Manager")->AddComponent<NpcRoster>();

    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    player->SetLayer(WorldLayers::kPlayer);
    player->transform().SetPosition(Vector3(0, 0.9f, 0));
    player->AddComponent<CapsuleCollider>()->SetHeight(1.8f);
    auto* target = player->AddComponent<Target>();

    const SoldierBuilder builder;
    for (int i = 0; i < living; ++i) builder.Build(OnRing(i, living, 20.0f + static_cast<float>(i % 5) * 4.0f));
    for (int i = 0; i < dead; ++i) {
        GameObject* corpse = builder.Build(OnRing(i, dead, 6.0f));
        corpse->GetComponent<NpcHealth>()->ApplyDamage(1000.0f, Vector3(0, 0, 1), Vector3(0.0f), {}, true, false);
    }
    engine.RunFor(8.0);
    return target;
}

void BM_MissionFrame(benchmark::State& state) {
    Engine engine;
    Target* target = BuildFight(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const long hitsBefore = target->hits;
    for (auto _ : state) engine.Step(kFrameSeconds);
    state.counters["hits_per_frame"] =
        static_cast<double>(target->hits - hitsBefore) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

// ---- The baseline: the same bodies in a world of Bullet's own ----------------------------

// Pairs what the layer matrix lets touch where one side can be pushed or reports overlaps, as
// the engine's world does.
class BareFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
            !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
            return false;
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject() || !a->hasContactResponse() ||
               !b->hasContactResponse();
    }
};

class BareSightRay final : public btCollisionWorld::ClosestRayResultCallback {
public:
    BareSightRay(const btVector3& from, const btVector3& to, int layerMask) : ClosestRayResultCallback(from, to) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = layerMask;
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return ClosestRayResultCallback::needsCollision(proxy) && object->hasContactResponse();
    }
};

std::unique_ptr<btCollisionShape> ShapeOf(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(bullet::ToBt(shape.size * 0.5f));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ColliderShape::Kind::Capsule:
            return std::make_unique<btCapsuleShape>(shape.radius, std::max(0.0f, shape.height - 2.0f * shape.radius));
    }
    return nullptr;
}

int MaskOf(int layer) {
    int mask = 0;
    for (int other = 0; other < GameObject::kLayerCount; ++other) {
        if (!Physics::GetIgnoreLayerCollision(layer, other)) mask |= 1 << other;
    }
    return mask;
}

// A copy of the engine world's colliders as plain Bullet bodies of the same kinds and poses.
class BareWorld {
public:
    BareWorld() {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.setForceUpdateAllAabbs(false);
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        world_.getSolverInfo().m_numIterations = 6;  // the engine's count
        for (Collider* collider : GameObject::FindObjectsOfType<Collider>()) {
            if (collider->isActiveAndEnabled()) Add(*collider);
        }
        for (NpcBrain* brain : GameObject::FindObjectsOfType<NpcBrain>()) {
            if (brain->isActiveAndEnabled()) eyes_.push_back(brain->transform().position() + Vector3(0, 1.6f, 0));
        }
        if (GameObject* player = GameObject::FindWithTag("Player")) playerPosition_ = player->transform().position();
    }

    void Frame() {
        accumulator_ += kFrameSeconds;
        while (accumulator_ >= 0.02 - 1e-7) {
            accumulator_ -= 0.02;
            world_.stepSimulation(0.02f, 0, 0.02f);
        }
        for (const Vector3 eye : eyes_) {
            const Vector3 direction = glm::normalize(playerPosition_ - eye);
            const btVector3 from = bullet::ToBt(eye + direction * 0.5f);
            const btVector3 to = bullet::ToBt(playerPosition_);
            BareSightRay ray(from, to, Physics::DefaultRaycastLayers);
            world_.rayTest(from, to, ray);
            benchmark::DoNotOptimize(ray.m_closestHitFraction);
        }
    }

    ~BareWorld() {
        for (auto& body : bodies_) world_.removeCollisionObject(body.get());
    }

private:
    void Add(const Collider& collider) {
        const Transform& transform = collider.transform();
        auto& compound = compounds_.emplace_back(std::make_unique<btCompoundShape>());
        btCollisionShape* own = shapes_.emplace_back(ShapeOf(collider.shape())).get();
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), bullet::ToBt(collider.center())), own);
        // As the engine does: a shape at its object's origin is the object's shape itself.
        btCollisionShape* shape = collider.center() == Vector3(0.0f) ? own : compound.get();
        const Rigidbody* rigidbody = collider.attachedRigidbody();
        // A frozen body is a static one to Bullet.
        if (rigidbody && rigidbody->isFrozen()) rigidbody = nullptr;
        const bool dynamic = rigidbody && !rigidbody->isKinematic() && !collider.isTrigger();
        std::unique_ptr<btCollisionObject> object;
        if (dynamic) {
            btVector3 inertia(0, 0, 0);
            compound->calculateLocalInertia(rigidbody->mass(), inertia);
            object = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(rigidbody->mass(), nullptr, shape, inertia));
        } else {
            object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape);
            int flags = rigidbody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            object->setCollisionFlags(flags);
            object->forceActivationState(rigidbody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        }
        object->setWorldTransform(btTransform(bullet::ToBt(transform.rotation()), bullet::ToBt(transform.position())));
        const int layer = collider.gameObject().layer();
        if (auto* body = btRigidBody::upcast(object.get())) {
            world_.addRigidBody(body, 1 << layer, MaskOf(layer));
            if (rigidbody->IsSleeping()) body->forceActivationState(ISLAND_SLEEPING);
        } else {
            world_.addCollisionObject(object.get(), 1 << layer, MaskOf(layer));
        }
        bodies_.push_back(std::move(object));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    BareFilter filter_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCompoundShape>> compounds_;
    std::vector<std::unique_ptr<btCollisionObject>> bodies_;
    std::vector<Vector3> eyes_;
    Vector3 playerPosition_{0.0f};
    double accumulator_ = 0.0;
};

void BM_BareBulletFrame(benchmark::State& state) {
    Engine engine;
    BuildFight(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    BareWorld bare;
    for (auto _ : state) bare.Frame();
    state.SetItemsProcessed(state.iterations());
}

// {living soldiers, dead ones}: a quiet level, the same with six corpses, and a crowd.
void Fights(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"living", "dead"})->Unit(benchmark::kMicrosecond);
    for (const auto& [living, dead] : {std::pair{2, 0}, {2, 6}, {50, 0}}) benchmark->Args({living, dead});
}
BENCHMARK(BM_MissionFrame)->Apply(Fights);
BENCHMARK(BM_BareBulletFrame)->Apply(Fights);

}  // namespace

BENCHMARK_MAIN();
