/*
 * Stores the squad list and points each non-null member back at this captain, the link a follower
 * steers by.
 */
#include "platform/kits/SquadCaptain.h"

#include "platform/kits/SquadFollower.h"

namespace engine {

void SquadCaptain::SetSquad(const std::vector<Ref<SquadFollower>>& members) {
    squad_ = members;
    for (const Ref<SquadFollower>& member : squad_) {
        if (member) member->captain = this;
    }
}

}  // namespace engine
