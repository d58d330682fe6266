/*
 * Reads, adds and writes back, so a negative amount lowers the total.
 */
#include "menus/ProfileTotals.h"

#include "platform/prefs/Prefs.h"

void ProfileTotals::Add(std::string_view key, int amount) {
    engine::PreferenceStore& prefs = engine::Prefs();
    prefs.SetInt(key, prefs.GetInt(key, 0) + amount);
}
