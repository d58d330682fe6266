#pragma once
// WeaponKind: what sort of weapon a weapon unit is, which decides how it is drawn in the
// player's hands and how the store labels it.

namespace engine {

enum class WeaponKind { Hand, Knife, Pistol, Smg, Rifle, Shotgun, Sniper, MachineGun, Mounted, Grenade };

}  // namespace engine
