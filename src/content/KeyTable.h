#pragma once
// The keyboard and mouse of the game in a window, as the settings screen and `fps play --help`
// list them: one "keys: what they do" line each.

#include <string_view>

class KeyTable {
public:
    static std::string_view Text();
};
