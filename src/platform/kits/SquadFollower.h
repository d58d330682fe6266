#pragma once
// SquadFollower: a squad member that walks to its place in formation around its captain (the
// offset turns with the captain), until its own brain sees the player and takes over the fight,
// or the captain is gone or down.

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {

class NpcBrain;
class SquadCaptain;

class SquadFollower final : public Component {
public:
    Ref<SquadCaptain> captain;
    Vector3 formationOffset{1.5f, 0.0f, -1.5f};  // in the captain's frame
    float moveSpeed = 3.0f;                      // metres per second
    float arriveDistance = 0.25f;
    Ref<NpcBrain> brain;  // the follower's own brain; the one on this object when not set

    void Awake() override;
    void Update() override;
    // Where the follower should stand now; its own position when it has no captain.
    Vector3 FormationPoint() const;

private:
    bool CaptainLeads() const;
};

}  // namespace engine
