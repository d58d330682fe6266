/*
 * Passes the whole follower list on in one call when the component wakes; without a captain
 * nothing happens.
 */
#include "behaviours/SquadMemberSetter.h"

void SquadMemberSetter::Awake() {
    if (captain) captain->SetSquad(squadMembers);
}
