#include "profile/ChallengeTable.h"

#include <array>

#include "profile/ProfileKeys.h"

namespace {

using Keys::Chlng_clearlevel, Keys::Chlng_headshot, Keys::Chlng_killenemy, Keys::Chlng_watchads,
    Keys::Chlng_survivewave, Keys::Chlng_usemedkit, Keys::Chlng_gunbuy;

// number, name, gold, points, ladder goals. Each goal counts the events since its ladder's
// previous stage; the names give the totals a player reaches. No ladder completes challenge 19:
// it stays on the list, pending, and pays nothing, so that every point of the bar can be earned.
constexpr auto kRows = std::to_array<ChallengeRow>({
    {0, "Clear 3 Levels", 200, 5, {{Chlng_clearlevel, 3}}},
    {1, "Make 6 Headshots", 200, 5, {{Chlng_headshot, 6}}},
    {2, "Kill 15 Enemies", 200, 5, {{Chlng_killenemy, 15}}},
    {3, "Watch 3 Videos", 150, 5, {{Chlng_watchads, 3}}},
    {4, "Survive 3 Waves", 200, 5, {{Chlng_survivewave, 3}}},
    {5, "Use 3 Medkits", 150, 5, {{Chlng_usemedkit, 3}}},
    {6, "Buy Your First Weapon", 250, 5, {{Chlng_gunbuy, 1}}},
    {7, "Clear 23 Levels", 600, 20, {{Chlng_clearlevel, 20}}},
    {8, "Make 21 Headshots", 500, 15, {{Chlng_headshot, 15}}},
    {9, "Kill 50 Enemies", 500, 15, {{Chlng_killenemy, 35}}},
    {10, "Watch 11 Videos", 400, 10, {{Chlng_watchads, 8}}},
    {11, "Survive 9 Waves", 500, 15, {{Chlng_survivewave, 6}}},
    {12, "Use 11 Medkits", 400, 10, {{Chlng_usemedkit, 8}}},
    {13, "Buy 6 Weapons", 700, 20, {{Chlng_gunbuy, 5}}},
    {14, "Clear 68 Levels", 1200, 45, {{Chlng_clearlevel, 45}}},
    {15, "Make 61 Headshots", 1000, 30, {{Chlng_headshot, 40}}},
    {16, "Kill 110 Enemies", 1000, 30, {{Chlng_killenemy, 60}}},
    {17, "Watch 26 Videos", 800, 20, {{Chlng_watchads, 15}}},
    {18, "Survive 24 Waves", 1000, 35, {{Chlng_survivewave, 15}}},
    {19, "Legend of the Front", 0, 0, {}},
    {20, "Clear 128 Levels or Kill 200 Enemies", 2500, 70, {{Chlng_clearlevel, 60}, {Chlng_killenemy, 90}}},
    {21, "Buy 14 Weapons", 1500, 50, {{Chlng_gunbuy, 8}}},
    {22, "Use 26 Medkits", 1000, 35, {{Chlng_usemedkit, 15}}},
});

constexpr bool RowsInNumberOrder() {
    for (std::size_t n = 0; n < kRows.size(); ++n) {
        if (kRows[n].number != static_cast<int>(n)) return false;
    }
    return true;
}

static_assert(RowsInNumberOrder(), "row n must be challenge n");

}  // namespace

std::span<const ChallengeRow> ChallengeTable::Rows() { return kRows; }
