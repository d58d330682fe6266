/*
 * Keeps a Box2D world in step with the engine's Transforms and answers circle overlap queries.
 * Each b2Body has an entry pairing it with the Transform it belongs to and the pose the two last
 * agreed on, which is how a step tells a move made by code from its own write-back. A collider's
 * fixture hangs on the body of the Rigidbody2D on its object, or on a static body of its own.
 * Attaching or detaching a Rigidbody2D therefore rebuilds those fixtures, and each fixture carries
 * its collider's address so that queries and detaching can find it.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The turn of a rotation about Z, in radians.
float AngleOf(Quaternion rotation) { return 2.0f * std::atan2(rotation.z, rotation.w); }

}  // namespace

struct PhysicsWorld2D::State {
    // The position and angle are the pose at the last sync, not the live one; FixedStep compares
    // them with the Transform exactly, without a tolerance.
    struct Body {
        b2Body* body;
        Transform* owner;
        b2Vec2 position;
        float angle;
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<Body> bodies;  // in the order they were made

    Body* Find(const b2Body* body) {
        const auto found = std::find_if(bodies.begin(), bodies.end(), [body](const Body& b) { return b.body == body; });
        return found == bodies.end() ? nullptr : &*found;
    }
};

PhysicsWorld2D::PhysicsWorld2D() : state_(std::make_unique<State>()) {}

PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D& PhysicsWorld2D::Current() { return Engine::Current().System<PhysicsWorld2D>(); }

b2Body* PhysicsWorld2D::CreateBody(Transform& owner, Rigidbody2D* rigidbody) {
    b2BodyDef definition;
    definition.type = !rigidbody ? b2_staticBody : rigidbody->isKinematic() ? b2_kinematicBody : b2_dynamicBody;
    const Vector3 position = owner.position();
    definition.position.Set(position.x, position.y);
    definition.angle = AngleOf(owner.rotation());
    b2Body* body = state_->world.CreateBody(&definition);
    // Recording the starting pose keeps the first step from taking a new body for one that was
    // moved.
    state_->bodies.push_back({body, &owner, definition.position, definition.angle});
    return body;
}

void PhysicsWorld2D::DestroyBody(b2Body* body) {
    // The entry goes first, so no step can reach a destroyed body through it. Box2D destroys the
    // body's fixtures along with it.
    std::erase_if(state_->bodies, [body](const State::Body& entry) { return entry.body == body; });
    state_->world.DestroyBody(body);
}

void PhysicsWorld2D::Attach(Collider2D& collider) {
    if (collider.fixture_) return;
    Rigidbody2D* rigidbody = collider.GetComponent<Rigidbody2D>();
    // A Rigidbody2D that has no body yet counts as absent: the collider gets a static body for
    // now, and attaching the Rigidbody2D later moves it over.
    if (rigidbody && !rigidbody->body_) rigidbody = nullptr;
    collider.attachedRigidbody_ = rigidbody;
    b2Body* body = rigidbody ? rigidbody->body_ : (collider.ownBody_ = CreateBody(collider.transform(), nullptr));

    const Collider2D::Shape shape = collider.shape();
    // A mirrored object has a negative scale, but Box2D needs positive sizes.
    const Vector3 scale = glm::abs(collider.transform().lossyScale());
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    definition.density = 1.0f;
    definition.isSensor = collider.isTrigger();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    if (shape.kind == Collider2D::Shape::Kind::Circle) {
        // A circle can't become an ellipse, so the larger scale wins: radius 0.5 under a scale of
        // (2, 3) gives 1.5.
        circle.m_radius = shape.radius * std::max(scale.x, scale.y);
        definition.shape = &circle;
    } else {
        // SetAsBox takes half sizes, and the floor keeps a flat or zero-scaled box from becoming a
        // degenerate polygon.
        const b2Vec2 half(std::max(shape.size.x * scale.x * 0.5f, b2_linearSlop),
                          std::max(shape.size.y * scale.y * 0.5f, b2_linearSlop));
        box.SetAsBox(half.x, half.y);
        definition.shape = &box;
    }
    // Box2D clones the shape here, so the local circle and box may go out of scope afterwards.
    collider.fixture_ = body->CreateFixture(&definition);
    // Adding a fixture makes Box2D recompute the mass from density, so the Rigidbody2D's own mass
    // has to be set again.
    if (rigidbody) ApplySettings(*rigidbody);
}

void PhysicsWorld2D::Detach(Collider2D& collider) {
    // Clearing the fields up front makes a second Detach do nothing.
    b2Fixture* fixture = std::exchange(collider.fixture_, nullptr);
    Rigidbody2D* rigidbody = std::exchange(collider.attachedRigidbody_, nullptr);
    if (!fixture) return;
    if (b2Body* own = std::exchange(collider.ownBody_, nullptr)) {
        DestroyBody(own);
        return;
    }
    fixture->GetBody()->DestroyFixture(fixture);
    if (rigidbody) ApplySettings(*rigidbody);
}

void PhysicsWorld2D::Attach(Rigidbody2D& rigidbody) {
    // The body must exist before the colliders are reattached, because attaching one looks for it
    // to choose where the fixture goes.
    rigidbody.body_ = CreateBody(rigidbody.transform(), &rigidbody);
    ApplySettings(rigidbody);
    for (Collider2D* collider : rigidbody.gameObject().GetComponents<Collider2D>()) {
        if (!collider->fixture_) continue;
        Detach(*collider);
        Attach(*collider);
    }
}

void PhysicsWorld2D::Detach(Rigidbody2D& rigidbody) {
    if (!rigidbody.body_) return;
    std::vector<Collider2D*> carried;
    // The colliders are gathered first, since detaching them destroys the very fixtures this list
    // links together.
    for (b2Fixture* fixture = rigidbody.body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
        carried.push_back(reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer));
    for (Collider2D* collider : carried) Detach(*collider);
    // With body_ now null, the colliders reattached below fall back to static bodies of their own.
    DestroyBody(std::exchange(rigidbody.body_, nullptr));
    for (Collider2D* collider : carried) {
        if (collider->enabled() && collider->gameObject().activeInHierarchy() && !collider->IsDestroyed())
            Attach(*collider);
    }
}

void PhysicsWorld2D::ApplySettings(Rigidbody2D& rigidbody) {
    b2Body& body = *rigidbody.body_;
    body.SetType(rigidbody.isKinematic() ? b2_kinematicBody : b2_dynamicBody);
    body.SetGravityScale(rigidbody.gravityScale());
    // Starting again from the fixtures keeps repeated calls from scaling inertia that was already
    // scaled. For a 2 by 1 box, density 1 gives mass 2 and inertia 0.83; a Rigidbody2D mass of 6
    // triples the inertia to 2.5. Without fixtures the mass is 0 and the scaling is skipped.
    body.ResetMassData();
    b2MassData mass;
    body.GetMassData(&mass);
    // The body weighs what its Rigidbody2D says, whatever the area of its shapes.
    if (mass.mass > 0.0f) mass.I *= rigidbody.mass() / mass.mass;
    mass.mass = rigidbody.mass();
    body.SetMassData(&mass);
}

void PhysicsWorld2D::FixedStep(float fixedDeltaTime) {
    for (State::Body& entry : state_->bodies) {
        const Vector3 position = entry.owner->position();
        const b2Vec2 place(position.x, position.y);
        const float angle = AngleOf(entry.owner->rotation());
        if (place == entry.position && angle == entry.angle) continue;
        entry.body->SetTransform(place, angle);
        // SetTransform doesn't wake a body, so a sleeping one moved into the air would otherwise
        // hang there.
        entry.body->SetAwake(true);
        entry.position = place;
        entry.angle = angle;
    }
    state_->world.Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);
    for (State::Body& entry : state_->bodies) {
        // Static and kinematic bodies take their pose from the Transform, so nothing is written
        // back for them.
        if (entry.body->GetType() != b2_dynamicBody || !entry.body->IsAwake()) continue;
        const b2Vec2 place = entry.body->GetPosition();
        Transform& owner = *entry.owner;
        // Z is kept from the Transform, while any tilt about X or Y is replaced by the pure Z
        // turn.
        owner.SetPositionAndRotation(Vector3(place.x, place.y, owner.position().z),
                                     glm::angleAxis(entry.body->GetAngle(), Vector3(0, 0, 1)));
        // The pose is read back because it may differ from what was written: AngleOf turns 7
        // radians into about -5.57. Storing Box2D's own value would look like a move on the next
        // step, teleporting the body and keeping it awake.
        const Vector3 readBack = owner.position();
        entry.position.Set(readBack.x, readBack.y);
        entry.angle = AngleOf(owner.rotation());
    }
}

namespace {

// Gathers the fixtures on the mask whose shapes overlap a circle.
class CircleQuery final : public b2QueryCallback {
public:
    CircleQuery(b2Vec2 center, float radius, int layerMask) : layerMask_(layerMask) {
        circle_.m_radius = radius;
        center_.Set(center, 0.0f);
    }
    bool ReportFixture(b2Fixture* fixture) override {
        auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        // QueryAABB reports fixtures by their enlarged bounding boxes, so the shapes themselves
        // still have to be tested. Sensors are gathered too.
        if (LayerMask::Contains(layerMask_, collider->gameObject().layer()) &&
            b2TestOverlap(fixture->GetShape(), 0, &circle_, 0, fixture->GetBody()->GetTransform(), center_))
            found.push_back(collider);
        return true;
    }

    std::vector<Collider2D*> found;

private:
    b2CircleShape circle_;
    b2Transform center_;
    int layerMask_;
};

}  // namespace

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) const {
    // Written this way round, the test turns away NaN as well as negative radii.
    if (!(radius >= 0.0f)) return {};
    CircleQuery query(b2Vec2(point.x, point.y), radius, layerMask);
    b2AABB box;
    box.lowerBound.Set(point.x - radius, point.y - radius);
    box.upperBound.Set(point.x + radius, point.y + radius);
    state_->world.QueryAABB(&query, box);
    // Sorting by id gives an order that doesn't depend on how Box2D walks its tree.
    std::sort(query.found.begin(), query.found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->id().index != b->id().index ? a->id().index < b->id().index : a->id().generation < b->id().generation;
    });
    return std::move(query.found);
}

}  // namespace engine
