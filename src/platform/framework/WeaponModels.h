#pragma once
// WeaponModels: the look of each weapon kind in the player's hands, built from primitives. A
// model's space has +Z along the barrel and +Y up, with its origin at the firing hand's grip and
// the sight line kSightHeight above it; a part names its shape, paint, centre, size and turn.
// Beside the parts: where the muzzle is, how big its flash is, how hard a shot kicks, and where a
// model held otherwise than a rifle sits.

#include <span>

#include "platform/core/Color.h"
#include "platform/core/MathTypes.h"
#include "platform/framework/WeaponKind.h"
#include "platform/scene/MeshRenderer.h"

namespace engine {

enum class WeaponPaint { Metal, Polymer, Wood, Skin, Sleeve, Blade, Olive, Drab };

struct WeaponPart {
    PrimitiveType shape;
    WeaponPaint paint;
    Vector3 position;
    Vector3 size;
    Vector3 degrees{0.0f};    // Euler turn
    bool leavesHand = false;  // the thrown grenade itself
};

struct WeaponModel {
    std::span<const WeaponPart> parts;
    Vector3 muzzle{0.0f};  // where the flash shows; a model without a barrel has no flash
    float flashSize = 0.0f;
    float kickMetres = 0.0f;   // how far a shot pushes the weapon back
    float kickDegrees = 0.0f;  // how far it tips the barrel up
    Vector3 hipShift{0.0f};    // from the common place at the hip, for a model of another build
    float sightsAside = 0.0f;  // how far right of the grip its sights are
    float sightsReach = 0.0f;  // how much farther out than a rifle's it is held to aim
};

class WeaponModels {
public:
    static constexpr float kSightHeight = 0.06f;

    static const WeaponModel& Of(WeaponKind kind);
    static Color Paint(WeaponPaint paint);
};

}  // namespace engine
