#pragma once
// NpcRoster: the living soldiers of the scene, in the order they joined. Soldiers join when
// they become active and leave when they die, are disabled or destroyed. The spawner, aim
// assist and the player's move order read it.

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

#include <vector>

namespace engine {

class NpcBrain;

class NpcRoster final : public Component {
public:
    static inline Ref<NpcRoster> Instance;

    // The scene's roster: Instance, else the first active one (which becomes Instance).
    static NpcRoster* Find();

    void Awake() override;

    void Register(NpcBrain& npc);
    void Unregister(const NpcBrain& npc);
    bool Contains(const NpcBrain& npc) const;
    int Count() const { return static_cast<int>(npcs_.size()); }
    // Living soldiers in the order they joined.
    const std::vector<Ref<NpcBrain>>& Npcs() const { return npcs_; }
    // Orders every soldier following the player to move to `point`.
    void MoveFollowersTo(Vector3 point) const;

private:
    std::vector<Ref<NpcBrain>> npcs_;
};

}  // namespace engine
