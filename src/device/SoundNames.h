#pragma once
// Every sound of the game by name, spelled once: the audio manager's named sounds and the sounds
// the world's objects play themselves. The sound table gives each of them a row; a name asked for
// that the table does not hold is a logged error. The names are the design's ("collectchallange").

#include <array>
#include <string_view>

namespace Sounds {

// Music and the level's own sounds, played by the audio manager.
inline constexpr std::string_view MainMenu = "mainmenu";
inline constexpr std::string_view GameplayBg = "gameplaybg";
inline constexpr std::string_view LevelComplete = "levelcomplete";
inline constexpr std::string_view LevelFail = "levelfail";
inline constexpr std::string_view Breathing = "breathing";
inline constexpr std::string_view Headshot = "headshot";
// The enemies' taunts, "taunt02" to "taunt07".
inline constexpr std::array<std::string_view, 6> Taunts{"taunt02", "taunt03", "taunt04",
                                                        "taunt05", "taunt06", "taunt07"};

// The interface's buttons, played by the audio manager.
inline constexpr std::string_view PlayButton = "playbtn";
inline constexpr std::string_view SelectButton = "selectbtn";
inline constexpr std::string_view ButtonClick2 = "buttonclick2";
inline constexpr std::string_view Back = "back";
inline constexpr std::string_view BackButton = "backbtn";
inline constexpr std::string_view ItemSelectButton = "itemselectbtn";
inline constexpr std::string_view BuyButton = "buybtn";
inline constexpr std::string_view DeniedButton = "deniedbtn";
inline constexpr std::string_view Equip = "equip";
inline constexpr std::string_view CollectChallenge = "collectchallange";

// The weapons'.
inline constexpr std::string_view PistolShot = "pistolshot";
inline constexpr std::string_view RifleShot = "rifleshot";
inline constexpr std::string_view ShotgunShot = "shotgunshot";
inline constexpr std::string_view SniperShot = "snipershot";
inline constexpr std::string_view KnifeSwing = "knifeswing";
inline constexpr std::string_view GrenadeThrow = "grenadethrow";
inline constexpr std::string_view Reload = "reload";
inline constexpr std::string_view EmptyClick = "emptyclick";

// The player's.
inline constexpr std::string_view HitMarker = "hitmarker";
inline constexpr std::string_view PainLittle = "painLittle";
inline constexpr std::string_view PainBig = "painBig";
inline constexpr std::string_view PainDrown = "painDrown";
inline constexpr std::string_view Die = "die";
inline constexpr std::string_view DieDrown = "dieDrown";
inline constexpr std::string_view EnterBulletTime = "enterBulletTime";
inline constexpr std::string_view ExitBulletTime = "exitBulletTime";

// The soldiers', the barrels', the pickups' and the coins'.
inline constexpr std::string_view EnemyShot = "enemyshot";
inline constexpr std::string_view Explosion = "explosion";
inline constexpr std::string_view WeaponPickup = "weaponpickup";
inline constexpr std::string_view WeaponFull = "weaponfull";
inline constexpr std::string_view AmmoPickup = "ammopickup";
inline constexpr std::string_view AmmoFull = "ammofull";
inline constexpr std::string_view HealthPickup = "healthpickup";
inline constexpr std::string_view Coin = "coin";

// Where things happen: steps, a bullet striking scenery or a body, the player taking a hit.
inline constexpr std::string_view Footstep = "footstep";
inline constexpr std::string_view BulletCrack = "bulletcrack";
inline constexpr std::string_view BodyThud = "bodythud";
inline constexpr std::string_view PlayerHit = "playerhit";

}  // namespace Sounds
