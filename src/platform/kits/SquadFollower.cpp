/*
 * Steps the object in a straight, level line toward a point in its captain's frame each frame,
 * unless the captain is missing, inactive or dead, or an active brain has line of sight.
 */
#include "platform/kits/SquadFollower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/kits/SquadCaptain.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/world/NpcBrain.h"

#include <algorithm>

namespace engine {

void SquadFollower::Awake() {
    if (!brain) brain = GetComponent<NpcBrain>();
}

bool SquadFollower::CaptainLeads() const {
    if (!captain || !captain->isActiveAndEnabled()) return false;
    const TacticalHealth* health = captain->GetComponent<TacticalHealth>();
    // A captain without a health component counts as alive.
    return !health || !health->dead();
}

Vector3 SquadFollower::FormationPoint() const {
    if (!captain) return transform().position();
    const Transform& leader = captain->transform();
    return leader.position() + leader.rotation() * formationOffset;
}

void SquadFollower::Update() {
    if (!CaptainLeads() || (brain && brain->isActiveAndEnabled() && brain->HasLineOfSight())) return;
    Vector3 toPlace = FormationPoint() - transform().position();
    toPlace.y = 0.0f;
    const float distance = glm::length(toPlace);
    if (distance <= arriveDistance) return;
    // Capped at the distance left, so a long frame cannot overshoot: at speed 3, a 0.1 s frame
    // steps 0.3, or 0.26 if only that remains.
    const float step = std::min(distance, moveSpeed * Time::deltaTime());
    transform().SetPosition(transform().position() + toPlace / distance * step);
}

}  // namespace engine
