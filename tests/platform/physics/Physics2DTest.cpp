// Flat physics: circle overlaps on a mask, impulses and falling bodies.
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds a bare object at z 0 and returns it, so a test can chain AddComponent. The layer is set
// before a collider is added.
GameObject* Flat(const char* name, Vector2 position, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(Vector3(position, 0.0f));
    object->SetLayer(layer);
    return object;
}

TEST(Physics2D, OverlapCircleFindsCollidersOnTheMask) {
    Engine engine;
    Flat("near", {1, 0})->AddComponent<CircleCollider2D>();  // edge at 0.5
    Flat("masked", {0, 1}, 8)->AddComponent<BoxCollider2D>();
    Flat("trigger", {-1, 0})->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    Flat("far", {4, 0})->AddComponent<CircleCollider2D>();
    // As near to the query's centre as the other hits, so only its layer keeps it out of the
    // default mask.
    Flat("ignored", {0, -1}, LayerMask::kIgnoreRaycastLayer)->AddComponent<CircleCollider2D>();

    std::vector<std::string> names;
    for (Collider2D* collider : Physics2D::OverlapCircleAll(Vector2(0), 1.0f))
        names.push_back(collider->gameObject().name());
    // Sorting makes the comparison independent of the order in which the query lists its hits.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"masked", "near", "trigger"}));
    EXPECT_EQ(Physics2D::OverlapCircleAll(Vector2(0), 1.0f, LayerMask::Of({8})).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(4, 0), 0.1f)->gameObject().name(), "far");
    EXPECT_EQ(Physics2D::OverlapCircle(Vector2(10, 0), 1.0f), nullptr);
}

TEST(Physics2D, ImpulsePushesByMassAndBodiesFall) {
    Engine engine;
    GameObject* crate = Flat("crate", {0, 5});
    crate->AddComponent<BoxCollider2D>();
    auto* body = crate->AddComponent<Rigidbody2D>();
    body->SetMass(2.0f);
    EXPECT_EQ(crate->GetComponent<Collider2D>()->attachedRigidbody(), body);
    body->AddForce(Vector2(6, 0), ForceMode2D::Impulse);
    // 6 / 2 = 3, read before any step: the impulse changes the velocity at once.
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);

    // The floor's top lies at y 0, so the crate, half a unit from centre to face, comes to rest at
    // y 0.5.
    Flat("floor", {0, -0.5f})->AddComponent<BoxCollider2D>()->SetSize(Vector2(100, 1));
    engine.RunFor(3.0);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    // The fall of 4.5 units takes almost a second at g near 9.8, long enough at 3 units a second
    // to pass x 1.
    EXPECT_GT(crate->transform().position().x, 1.0f);
    EXPECT_NEAR(body->position().x, crate->transform().position().x, 1e-4f);
}

}  // namespace
