#pragma once
// ModeTable: the mission modes, one row each: the number the profile and the run keep, the
// level scene, the caption of its tab, its level count and the rule that opens it. Every
// screen, scene and count that depends on the modes reads this table, so a mode or a level
// count changes in one row.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

struct MissionMode {
    int number;              // `Constants.selectedMode` and the n of the "...LevelsM" + n keys
    std::string_view scene;  // the level scene, whose content is chosen by level number
    std::string_view name;   // the caption of the mode's tab
    int levelCount;          // levels 1 to levelCount
    // Levels of the mode before it to clear before this mode opens; 0: open from the start.
    int levelsToOpen;
};

class ModeTable {
public:
    static constexpr std::array<MissionMode, 5> kModes{{
        {1, "DreamLand", "Mode 1", 24, 0},
        {2, "TheArena", "Mode 2", 24, 5},
        {3, "Underpass", "Mode 3", 24, 5},
        {4, "ScifiHanger", "Mode 4", 24, 5},
        {5, "MetalEnvo", "Mode 5", 24, 5},
    }};
    static constexpr int kModeCount = static_cast<int>(kModes.size());

    // `Constants.selectedMode` outside the mission modes' own numbers: a level started outside
    // level selection, and a survival run (which shares its number with the fourth mode).
    static constexpr int kNoMode = 0;
    static constexpr int kSurvivalMode = 4;

    // The row of mode `number`, or null for a number outside the table.
    static constexpr const MissionMode* Find(int number) {
        return number >= 1 && number <= kModeCount ? &kModes[static_cast<std::size_t>(number - 1)] : nullptr;
    }
    // The level scene of mode `number`, if it is a mission mode.
    static constexpr std::optional<std::string_view> LevelSceneOf(int number) {
        if (const MissionMode* mode = Find(number)) return mode->scene;
        return std::nullopt;
    }
    // The level count of the longest mode: tables kept per level number cover this many.
    static constexpr int kMostLevels =
        std::ranges::max(kModes, {}, [](const MissionMode& mode) { return mode.levelCount; }).levelCount;

    // Row n is mode n + 1, every mode has a level scene and at least two levels (progress counts
    // the steps between the first and the last), and only the first is open from the start.
    static constexpr bool RowsAreSound() {
        for (std::size_t row = 0; row < kModes.size(); ++row) {
            const MissionMode& mode = kModes[row];
            if (mode.number != static_cast<int>(row) + 1 || mode.scene.empty() || mode.levelCount < 2) return false;
            if ((mode.levelsToOpen == 0) != (row == 0) || mode.levelsToOpen < 0) return false;
        }
        return true;
    }
};

static_assert(ModeTable::RowsAreSound());
