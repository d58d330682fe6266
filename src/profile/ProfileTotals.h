#pragma once
// ProfileTotals: raises a stored count or balance (gold, gems, cash, grenades, points) by an
// amount, read with default 0 and written back at once. The stored value comes from outside,
// so the sum stops at the range of a stored integer instead of wrapping.

#include <cstdint>
#include <string_view>

struct ProfileTotals {
    // `stored` + `amount`, held within the range of a stored integer.
    static int SaturatingSum(int stored, std::int64_t amount);
    static void Add(std::string_view key, std::int64_t amount);
    // A stored level count or level number, read with default 0; a negative one is damage and
    // reads as missing (0), with a log line.
    static int LevelCount(std::string_view key);
};
