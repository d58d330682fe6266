#pragma once
// BarrelSpotter: what the autoplay bot sees of the level's explosive barrels: a barrel worth a
// shot is one still armed, in plain view, with a living hostile soldier standing well inside its
// blast and the player safely outside it.

#include <optional>
#include <vector>

#include "combat/ExplosiveOnContact.h"
#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"

namespace engine {
class WeaponUnit;
}

class BarrelSpotter {
public:
    static constexpr float kSoldierShare = 0.5f;  // of the radius, where the blast deals half or more
    static constexpr float kPlayerMargin = 2.0f;  // metres beyond the radius

    // The centre of a barrel worth shooting from `viewOrigin`, if any.
    std::optional<engine::Vector3> Find(engine::GameObject& player, engine::Vector3 viewOrigin, int rayMask);
    // The weapon's line meets an armed barrel first.
    static bool UnderCrosshair(const engine::WeaponUnit& unit);

private:
    engine::Ref<engine::GameObject> player_;  // the barrels are looked up once per player
    std::vector<engine::Ref<ExplosiveOnContact>> barrels_;
};
