/*
 * Pins the default value of fields in ConstantsRecord by listing each beside its expected value
 * and comparing the pairs in one loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "profile/Constants.h"

namespace {

using FieldValue = std::variant<int, float, bool, std::string>;

// The variant compares the held type as well as the value, so an int field turned into a float
// fails even when both are zero.
struct Field {
    const char* name;
    FieldValue value;
    FieldValue initial;
};

// Reads from a local named record, which must be in scope where the macro is used; the stringised
// name labels a failure.
#define FIELD(name, initial) \
    Field { #name, FieldValue(record.name), FieldValue(initial) }

TEST(Constants, ARunStartsWithTheseValues) {
    // A new record, so changes other tests make to the shared Constants cannot reach this check.
    const ConstantsRecord record;
    const std::vector<Field> fields{
        FIELD(waveNumber, 0),
        FIELD(totalWaves, 0),
        FIELD(coinCollected, 0),
        FIELD(enemiesSpawned, 0),
        FIELD(bulletsLeft, 0),
        FIELD(totalAmmo, 0),
        FIELD(aimAssist, false),
        FIELD(autoShoot, false),
        FIELD(firstTime, false),
        FIELD(levelClear, false),
        FIELD(enemiesLeft, 0),
        FIELD(totalEnemies, 0),
        FIELD(enemiesKilled, 0),
        FIELD(selectedLevel, 0),
        FIELD(inventoryGunNum, 0),
        FIELD(dealPanelCounter, 1),
        FIELD(selectedMode, 0),
        FIELD(currentWeapon, 0),
        FIELD(storePanelNumber, 0),
        FIELD(headshotScore, 0),
        FIELD(currentWaveTotalDeaths, -1),
        FIELD(sensitivity, 0.0f),
        FIELD(waveLastAI, false),
        FIELD(gameStarted, false),
        FIELD(isInLevelAnalytic, false),
        FIELD(currentMenuPanel, std::string("MainMenu")),
    };
    for (const auto& field : fields) {
        EXPECT_EQ(field.value, field.initial) << field.name;
    }
}

#undef FIELD

}  // namespace
