// The analytics events a game logs are written as JSON lines beside a file profile, for a
// developer to read; an in-memory profile leaves no file, and a file that cannot be written
// costs the game nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/FpsProgram.h"

namespace fs = std::filesystem;

namespace {

using AnalyticsFile = FpsProgram;

constexpr const char* kLevel = "autoplay --mode 1 --level 1 --seed 1 --json";

std::vector<std::string> EventsIn(const fs::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line).at("event"));
    return names;
}

TEST_F(AnalyticsFile, TheEventsOfEachRunAreAppendedBesideTheProfile) {
    const Played first = Fps(kLevel);
    ASSERT_EQ(first.status, 0);
    const auto logged = first.Names("analytics", "name");
    ASSERT_EQ(logged.size(), 3u) << first.out;
    const fs::path file = dir_.Path() / "p.analytics.jsonl";
    EXPECT_EQ(EventsIn(file), logged);

    ASSERT_EQ(Fps(kLevel).status, 0);
    const auto both = EventsIn(file);
    ASSERT_EQ(both.size(), 6u) << "a later run appends";
    EXPECT_EQ(both[3], logged[0]);
}

TEST_F(AnalyticsFile, AnInMemoryProfileWritesNone) {
    ASSERT_EQ(Fps(kLevel, ":memory:").status, 0);
    for (const auto& entry : fs::directory_iterator(dir_.Path())) ADD_FAILURE() << entry.path().filename();
}

TEST_F(AnalyticsFile, AFileThatCannotBeWrittenLeavesTheGameAsItWas) {
    fs::create_directory(dir_.Path() / "p.analytics.jsonl");  // a folder where the file would go
    const Played run = Fps(kLevel);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.Names("analytics", "name").size(), 3u);
    EXPECT_EQ(run.Summary()["result"], "clear");
}

}  // namespace
