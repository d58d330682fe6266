/*
 * Keeps a list of soldiers without duplicates, which they join and leave by calling Register and
 * Unregister themselves. Find and Awake settle on one shared roster, and the first to claim
 * Instance keeps it.
 */
#include "platform/world/NpcRoster.h"

#include "platform/core/GameObject.h"
#include "platform/world/NpcBrain.h"

#include <algorithm>

namespace engine {

NpcRoster* NpcRoster::Find() {
    if (!Instance) Instance = GameObject::FindObjectOfType<NpcRoster>();
    return Instance.Get();
}

void NpcRoster::Awake() {
    if (!Instance) Instance = this;
}

void NpcRoster::Register(NpcBrain& npc) {
    if (!Contains(npc)) npcs_.emplace_back(&npc);
}

void NpcRoster::Unregister(const NpcBrain& npc) {
    // Entries whose soldier no longer exists are swept out here as well; until then Count still
    // includes them.
    std::erase_if(npcs_, [&npc](const Ref<NpcBrain>& entry) { return !entry || entry.Get() == &npc; });
}

bool NpcRoster::Contains(const NpcBrain& npc) const {
    return std::any_of(npcs_.begin(), npcs_.end(), [&npc](const Ref<NpcBrain>& entry) { return entry.Get() == &npc; });
}

void NpcRoster::MoveFollowersTo(Vector3 point) const {
    for (const Ref<NpcBrain>& npc : npcs_) {
        if (npc && npc->following) npc->GoToPosition(point);
    }
}

}  // namespace engine
