#pragma once
// The level scene of each mission mode: every screen that starts or moves on to a level of a
// mode loads the scene named here.

#include <optional>
#include <string_view>

class ModeScenes {
public:
    // The level scene of `mode`, if the mode has one.
    static std::optional<std::string_view> LevelSceneOf(int mode) {
        switch (mode) {
            case 1:
                return "DreamLand";
            case 2:
                return "TheArena";
            case 3:
                return "Underpass";
            case 4:
                return "ScifiHanger";
            case 5:
                return "MetalEnvo";
            default:
                return std::nullopt;
        }
    }
};
