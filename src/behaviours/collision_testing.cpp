/*
 * Filters new collisions by the other object's tag, so only contact with one tagged Player is
 * logged.
 */
#include "behaviours/collision_testing.h"

#include "platform/log/Debug.h"
#include "platform/physics/Collision.h"

void collision_testing::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag("Player")) engine::Debug::Log("utha ly");
}
