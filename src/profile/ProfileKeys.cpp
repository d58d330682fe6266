/*
 * Builds the numbered and per-action key names; each call returns a new string, so a view of the
 * result must not outlive that string.
 */
#include "profile/ProfileKeys.h"

namespace Keys {

namespace {
// `Compose("UnlockedLevelsM", 3)` gives "UnlockedLevelsM3"; the number is not range-checked here.
std::string Compose(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }
}  // namespace

std::string UnlockedLevelsM(int mode) { return Compose("UnlockedLevelsM", mode); }
std::string CurrentLevelM(int mode) { return Compose("CurrentLevelM", mode); }
std::string PlayerLock(int n) { return Compose("PlayerLock", n); }
std::string PrimaryWeapon(int n) { return Compose("PrimaryWeapon", n); }
std::string SecondaryWeapon(int n) { return Compose("SecondaryWeapon", n); }
std::string Chlng(int n) { return Compose("Chlng_", n); }
std::string Chlng_Collected(int n) { return Compose("Chlng_Collected_", n); }
std::string KeyBinding(std::string_view action) { return std::string("KeyBinding_").append(action); }

}  // namespace Keys
