/*
 * Looks up the player once, then in each frame picks the farthest object tagged as an enemy and
 * draws a debug line to it.
 */
#include "behaviours/TestDistance.h"

#include "platform/scene/DebugLines.h"

void TestDistance::Start() { player = engine::GameObject::FindWithTag("Player"); }

void TestDistance::Update() {
    if (!player) return;
    const engine::Vector3 from = player->transform().position();
    float farthest = 0.0f;
    for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
        // Squared distances order the same way without a root: an offset of (3, 0, 4) gives 25,
        // not 5.
        const float distance = glm::dot(enemy->transform().position() - from, enemy->transform().position() - from);
        if (distance > farthest) {
            farthest = distance;
            farestEnemy = enemy;
        }
    }
    // Before any enemy was ever found there is nothing to point at.
    if (farestEnemy) engine::DebugLines::DrawLine(from, farestEnemy->transform().position());
}
