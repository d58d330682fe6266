#pragma once
// ProfileTotals: raises a stored count or balance (gold, grenades, points) by an amount, read
// with default 0 and written back at once.

#include <string_view>

struct ProfileTotals {
    static void Add(std::string_view key, int amount);
};
