// Ray casts and sphere overlaps: masks, distances, triggers and which collider is reported.
#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

class Queries : public test::PhysicsTest {};

// One ray from the origin and what it should meet. The direction need not have unit length, and
// distance is not read when expected is null.
struct RayCase {
    const char* name;
    Vector3 direction;
    float maxDistance;
    int layerMask;
    QueryTriggerInteraction triggers;
    const char* expected;  // the object hit, or null
    float distance;
};

TEST_F(Queries, RayReportsTheClosestAcceptedCollider) {
    // The boxes on the z axis are 1 deep, so a ray from the origin meets each at its centre less
    // 0.5: trigger at 1.5, ignored at 2.5, near at 4.5, far at 9.5. Each mask, trigger setting or
    // length in the table takes away some of them, and the closest one left must be reported.
    Box(Vector3(0, 0, 5), Vector3(1), 0, "near");
    Box(Vector3(0, 0, 10), Vector3(1), 9, "far");
    Box(Vector3(0, 0, 3), Vector3(1), LayerMask::kIgnoreRaycastLayer, "ignored");
    Box(Vector3(0, 0, 2), Vector3(1), 0, "trigger")->SetIsTrigger(true);
    Box(Vector3(0, 5, 0), Vector3(1), 0, "above");
    // This mask takes in the trigger's layer too. The case that uses it leaves the trigger out
    // through QueryTriggerInteraction::Ignore, which makes the box on the ignored layer the
    // closest.
    const int allButTriggerLayer = Physics::AllLayers;
    const RayCase cases[] = {
        {"trigger first by default",
         {0, 0, 1},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::UseGlobal,
         "trigger",
         1.5f},
        {"triggers skipped on request",
         {0, 0, 1},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         "near",
         4.5f},
        {"layer 2 is hit only when asked",
         {0, 0, 1},
         100,
         allButTriggerLayer,
         QueryTriggerInteraction::Ignore,
         "ignored",
         2.5f},
        {"mask picks the far box", {0, 0, 1}, 100, LayerMask::Of({9}), QueryTriggerInteraction::UseGlobal, "far", 9.5f},
        {"too short", {0, 0, 1}, 1.4f, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, nullptr, 0},
        {"just long enough",
         {0, 0, 1},
         4.51f,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         "near",
         4.5f},
        {"unnormalised direction",
         {0, 0, 7},
         Physics::Infinity,
         LayerMask::Of({9}),
         QueryTriggerInteraction::Ignore,
         "far",
         9.5f},
        {"upward",
         {0, 1, 0},
         Physics::Infinity,
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         "above",
         4.5f},
        {"empty direction",
         {0, 0, 0},
         Physics::Infinity,
         Physics::AllLayers,
         QueryTriggerInteraction::Collide,
         nullptr,
         0},
        {"nothing behind",
         {0, 0, -1},
         Physics::Infinity,
         Physics::AllLayers,
         QueryTriggerInteraction::Collide,
         nullptr,
         0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = Physics::Raycast(Vector3(0), c.direction, c.maxDistance, c.layerMask, c.triggers);
        // Leaving the loop body here also keeps the zero direction away from glm::normalize below,
        // which would divide by its zero length.
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // Distance is measured in world units, not in multiples of the direction given: for {0, 0,
        // 7} the point must still be (0, 0, 9.5).
        EXPECT_NEAR(glm::length(hit->point - glm::normalize(c.direction) * c.distance), 0.0f, 1e-3f);
        // Every box is unturned and met square on, so the normal points straight back along the
        // ray.
        EXPECT_NEAR(glm::dot(hit->normal, -glm::normalize(c.direction)), 1.0f, 1e-3f);
    }
}

// What collides with what does not limit a ray: a layer that touches nothing is still found.
TEST_F(Queries, RayFindsALayerThatCollidesWithNothing) {
    constexpr int kLoneLayer = 14;
    // The loop also covers the pair of the lone layer with itself, so no layer at all is left for
    // it to collide with.
    for (int layer = 0; layer < GameObject::kLayerCount; ++layer) Physics::IgnoreLayerCollision(kLoneLayer, layer);
    Box(Vector3(0, 0, 5), Vector3(1), kLoneLayer, "lone")->SetIsTrigger(true);
    // One step lets the world work with the box under the changed matrix before the ray is cast.
    engine.Step(engine.frameSeconds());
    const auto hit = Physics::Raycast(Vector3(0), Vector3(0, 0, 1), Physics::Infinity, LayerMask::Of({kLoneLayer}),
                                      QueryTriggerInteraction::Collide);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "lone");
    // The matrix is set through static calls on Physics and not through this test's objects, so
    // each pair is set back to colliding.
    for (int layer = 0; layer < GameObject::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(kLoneLayer, layer, false);
}

// The part has a collider but no Rigidbody of its own, so it counts as a piece of its parent's
// body. The hit names the part as collider, yet gives the ball's Rigidbody and the ball's
// transform.
TEST_F(Queries, RayOnABodyNamesTheBodyAndItsTransform) {
    Rigidbody* ball = Ball(Vector3(0, 0, 4));
    ball->SetUseGravity(false);
    GameObject* part = GameObject::Create("part", &ball->transform());
    // This puts the part at (0, 2, 4). A ray at height 2 passes well over the ball, whose radius
    // is 0.5, and meets the part's front face at z 3.5.
    part->transform().SetLocalPosition(Vector3(0, 2, 0));
    part->AddComponent<BoxCollider>();

    const auto hit = Physics::Raycast(Vector3(0, 2, 0), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "part");
    EXPECT_EQ(hit->rigidbody.Get(), ball);
    EXPECT_EQ(hit->transform.Get(), &ball->transform());
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
}

// A body's colliders may lie on layers other than the body's own: the mask picks among them.
TEST_F(Queries, RayMaskPicksAmongTheCollidersOfOneBody) {
    Rigidbody* ball = Ball(Vector3(0, 0, 4));
    ball->SetUseGravity(false);
    GameObject* part = GameObject::Create("part", &ball->transform());
    part->SetLayer(9);
    // The offset places the part at z 6, behind the ball on the same ray. The ball's surface is at
    // 3.5 and the part's face at 5.5, so with a mask of layer 9 alone the ray has to go on through
    // the ball to find the part.
    part->transform().SetLocalPosition(Vector3(0, 0, 2));
    part->AddComponent<BoxCollider>();
    const struct {
        int layerMask;
        const char* expected;
        float distance;
    } cases[] = {
        {LayerMask::Of({9}), "part", 5.5f}, {LayerMask::Of({0}), "ball", 3.5f}, {LayerMask::Of({5}), nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layerMask);
        const auto hit = Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 20.0f, c.layerMask);
        // Checks hit and miss in one go: for the mask of layer 5, expected is null and the ray
        // must come back empty, after which there is nothing more to compare.
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
}

// Each collider shape is hit on its true surface: faces, the round parts of a capsule, a turned
// and scaled box, a sphere off the ray's axis; a ray that starts inside a shape does not hit it.
TEST_F(Queries, RayMeetsEachShapeOnItsSurface) {
    GameObject* sphere = Placed("sphere", Vector3(0, 0.6f, 10), 0);
    sphere->AddComponent<SphereCollider>()->SetRadius(1.0f);
    GameObject* capsule = Placed("capsule", Vector3(10, 0, 0), 0);
    auto* capsuleCollider = capsule->AddComponent<CapsuleCollider>();
    capsuleCollider->SetRadius(0.5f);
    capsuleCollider->SetHeight(3.0f);
    // With height 3 and the centre raised by 1, the capsule reaches from y -0.5 to y 2.5. A ray
    // down from y 10 therefore travels 7.5 and one up from y -10 travels 9.5.
    capsuleCollider->SetCenter(Vector3(0, 1, 0));
    BoxCollider* turned = Box(Vector3(-10, 0, 0), Vector3(2, 2, 2), 0, "turned");
    turned->transform().SetRotation(glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0)));
    // The scale acts along the box's own z axis, so the half extents become 1, 1 and 2. The ray
    // along that axis from 10 away stops after 8.
    turned->transform().SetLocalScale(Vector3(1, 1, 2));
    engine.Step(engine.frameSeconds());  // the world takes in moved Transforms when it steps
    // The ray passes 0.6 below the centre of a sphere of radius 1, so it enters sqrt(1 - 0.36) =
    // 0.8 before z 10, at 9.2. The sphere's top is at y 1.6, which is why the ray at 1.7 misses.
    const float sphereDepth = 10.0f - std::sqrt(1.0f - 0.36f);
    // The box's own x and z axes after the turn of 45 degrees about y; they are the outward
    // normals of the two faces that the rays meet.
    const Vector3 kTurnedX = glm::normalize(Vector3(1, 0, -1));
    const Vector3 kTurnedZ = glm::normalize(Vector3(1, 0, 1));
    // The edge-on ray crosses the x face at 45 degrees. That face is 1 from the centre, which
    // makes sqrt(2) along the ray and a distance of 10 - sqrt(2). The ray that starts inside the
    // turned box must pass out of it unreported and reach the capsule's side at x 9.5, 19.5 away.
    const struct {
        const char* name;
        Vector3 origin, direction;
        const char* expected;
        float distance;
        Vector3 normal;
    } cases[] = {
        {"sphere off its axis", {0, 0, 0}, {0, 0, 1}, "sphere", sphereDepth, glm::normalize(Vector3(0, -0.6f, -0.8f))},
        {"sphere grazed past", {0, 1.7f, 0}, {0, 0, 1}, nullptr, 0, {}},
        {"capsule side", {0, 1, 0}, {1, 0, 0}, "capsule", 9.5f, {-1, 0, 0}},
        {"capsule top cap", {10, 10, 0}, {0, -1, 0}, "capsule", 7.5f, {0, 1, 0}},
        {"capsule bottom cap", {10, -10, 0}, {0, 1, 0}, "capsule", 9.5f, {0, -1, 0}},
        {"turned box edge-on", {0, 0, 0}, {-1, 0, 0}, "turned", 10.0f - std::sqrt(2.0f), kTurnedX},
        {"turned box face", Vector3(-10, 0, 0) + 10.0f * kTurnedZ, -kTurnedZ, "turned", 8.0f, kTurnedZ},
        {"from inside a sphere", {0, 0.6f, 10}, {0, 0, 1}, nullptr, 0, {}},
        {"from inside a box", {-10, 0, 0}, {1, 0, 0}, "capsule", 19.5f, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = Physics::Raycast(c.origin, c.direction, 100.0f);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr) << (hit ? hit->collider->gameObject().name() : "");
        if (!hit) continue;
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 2e-3f);
        EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * c.distance)), 0.0f, 2e-3f);
        // Both vectors have unit length, so a dot product of 1 means that they point the same way.
        EXPECT_NEAR(glm::dot(hit->normal, c.normal), 1.0f, 1e-3f);
    }
}

TEST_F(Queries, HitKeptAcrossFramesReadsNullOnceItsColliderIsDestroyed) {
    BoxCollider* box = Box(Vector3(0, 0, 5));
    const auto hit = Physics::Raycast(Vector3(0), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    Object::Destroy(&box->gameObject());
    // The step carries out the destruction. The hit was taken before it, so its collider reference
    // has to notice by itself that the object is gone.
    engine.Step(0.02);
    EXPECT_FALSE(hit->collider);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
}

// Sorted names let the overlap tests compare whole results without relying on their order.
// Duplicates are kept, so a collider reported twice would fail the comparison.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Queries, OverlapSphereFindsWhatTouchesIt) {
    Box(Vector3(2, 0, 0), Vector3(1), 0, "inside");
    Box(Vector3(0, 3.4f, 0), Vector3(1), 8, "grazing");  // its face is 2.9 from the centre
    Box(Vector3(0, 0, 3.6f), Vector3(1), 0, "outside");  // 3.1 away
    Box(Vector3(-1, 0, 0), Vector3(1), 0, "trigger")->SetIsTrigger(true);
    // No face of this box comes within 3 of the centre, so it is found only if the query tests
    // solid volumes and not just surfaces.
    Box(Vector3(0), Vector3(20), 9, "around");  // the sphere lies inside it
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0), 3.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"around", "grazing", "inside"}));
    // The default mask takes in layers 8 and 9 as well, so the one change from the query above is
    // that the trigger now counts.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0), 3.0f)),
              (std::vector<std::string>{"around", "grazing", "inside", "trigger"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0), 3.0f, LayerMask::Of({8}))),
              (std::vector<std::string>{"grazing"}));
    // Changes what a query does when it names no trigger setting. Both inside and trigger are on
    // layer 0, and now only the first is returned.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0), 3.0f, LayerMask::Of({0}))),
              (std::vector<std::string>{"inside"}));
}

TEST_F(Queries, DisabledCollidersAreNotFound) {
    BoxCollider* box = Box(Vector3(0, 0, 5));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 5), 1.0f).empty());
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
    // The collider itself stays enabled here; its inactive object alone must hide it. No step runs
    // between these changes and the queries, so each change has to show at once.
    box->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1)));
}

TEST_F(Queries, BoundsCoverTheScaledShape) {
    GameObject* object = Placed("scaled", Vector3(1, 2, 3), 0);
    object->transform().SetLocalScale(Vector3(2, 1, 1));
    auto* box = object->AddComponent<BoxCollider>();
    // The centre is given in local units and is scaled with the shape: 0.5 * 2 moves it 1 along x,
    // from 1 to 2. The half size along x doubles from 0.5 to 1, while y and z keep 0.5.
    box->SetCenter(Vector3(0.5f, 0, 0));
    const Bounds bounds = box->bounds();
    EXPECT_NEAR(glm::length(bounds.center - Vector3(2, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(bounds.extents - Vector3(1, 0.5f, 0.5f)), 0.0f, 1e-4f);
}

}  // namespace
