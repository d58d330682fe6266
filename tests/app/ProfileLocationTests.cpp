/*
 * Checks DefaultProfilePath as a table of the two directory values and the path expected from
 * them, passed as plain arguments so the test reads no environment itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/ProfileLocation.h"

namespace {

struct LocationCase {
    const char* xdgDataHome;
    const char* home;
    std::optional<std::filesystem::path> expected;
};

TEST(CliProfileLocation, FollowsXdgDataHomeThenHome) {
    // A null, empty or relative first value falls back to home; without a usable home either, the
    // result is nullopt.
    const std::vector<LocationCase> cases{
        {"/data", "/home/ann", "/data/fps/profile.db"},
        {nullptr, "/home/ann", "/home/ann/.local/share/fps/profile.db"},
        {"", "/home/ann", "/home/ann/.local/share/fps/profile.db"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/fps/profile.db"},
        {nullptr, "", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& [xdg, home, expected] : cases) {
        EXPECT_EQ(DefaultProfilePath(xdg, home), expected)
            << (xdg ? xdg : "(unset)") << ", " << (home ? home : "(unset)");
    }
}

}  // namespace
