/*
 * Deals a single 2D impulse to each body around the object, then announces where the blast was.
 * The search works on x and y only and returns colliders, while the push goes to the bodies they
 * belong to.
 */
#include "combat/Explosion.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/world/WorldEvents.h"

void Explosion::Explode() {
    const engine::Vector3 position = transform().position();
    const engine::Vector2 centre(position.x, position.y);
    const std::vector<engine::Collider2D*> reached =
        engine::Physics2D::OverlapCircleAll(centre, kReach, engine::LayerMask::kAllLayers);
    if (particles) Instantiate(particles, &transform());
    std::vector<engine::Rigidbody2D*> pushed;
    for (engine::Collider2D* collider : reached) {
        engine::Rigidbody2D* body = collider->attachedRigidbody();
        // A body with several colliders in reach turns up once for each, and would otherwise be
        // pushed that many times.
        if (!body || std::ranges::find(pushed, body) != pushed.end()) continue;
        pushed.push_back(body);
        const engine::Vector2 away = body->position() - centre;
        const float distance = glm::length(away);
        // A body at the very centre has no way out to be pushed along.
        if (distance <= 0.0f) continue;
        // With force 10, a body 4 units away gets 2.5 and one at 0.5 units gets the full 10.
        const float size = force * std::clamp(1.0f / distance, 0.0f, 1.0f);
        body->AddForce(away / distance * size, engine::ForceMode2D::Impulse);
    }
    engine::WorldEvents::Get().exploded.Invoke(position);
}
