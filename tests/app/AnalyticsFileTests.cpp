// The analytics events a game logs are written as JSON lines beside a file profile, for a
// developer to read; an in-memory profile leaves no file, a file that cannot be written costs
// the game nothing, and the file stays bounded and readable line by line.

#include <gtest/gtest.h>

#include <sys/stat.h>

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

// A fifo in the file's place (nothing reading it) neither holds the game nor takes its events:
// one line says so and the level plays to its end.
TEST_F(AnalyticsFile, AFifoInItsPlaceIsRefusedInOneLineAndTheGamePlaysOn) {
    const fs::path file = dir_.Path() / "p.analytics.jsonl";
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    const test::ShellRun run = test::RunShell("cd '" + dir_.Path().string() + "' && timeout 60 '" + binary_ +
                                              "' autoplay --mode 1 --level 1 --seed 1 --profile p.db 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string refusal = "cannot write events to 'p.analytics.jsonl' (it is not a plain file)";
    EXPECT_NE(run.out.find(refusal), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(refusal), run.out.rfind(refusal)) << run.out;
}

// A line torn by a kill in the middle of a write stays one bad line: the next run's events start
// on a line of their own.
TEST_F(AnalyticsFile, ATornLastLineNeverSwallowsTheNextEvent) {
    const fs::path file = dir_.Path() / "p.analytics.jsonl";
    WriteFile(file, "{\"event\":\"GameStarted\",\"frame\":1,\"time\":0.0}\n{\"event\":\"Mode_Le");
    const Played run = Fps(kLevel);
    ASSERT_EQ(run.status, 0);
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "{\"event\":\"Mode_Le");
    for (std::size_t at = 2; at < lines.size(); ++at) {
        EXPECT_EQ(nlohmann::json::parse(lines[at]).at("event"), run.Names("analytics", "name")[at - 2]);
    }
}

// A file that has grown to its bound (1 MB) moves to ".1" whole, replacing the one there, and
// the new events start a new file.
TEST_F(AnalyticsFile, AFileAtItsBoundMovesAsideAndTheNewEventsStartAFreshOne) {
    const fs::path file = dir_.Path() / "p.analytics.jsonl";
    std::string full;
    while (full.size() < 1024 * 1024) full += "{\"event\":\"GameStarted\",\"frame\":1,\"time\":0.0}\n";
    WriteFile(file, full);
    WriteFile(dir_.Path() / "p.analytics.jsonl.1", "the events before those\n");
    const Played run = Fps(kLevel);
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(ReadFile(dir_.Path() / "p.analytics.jsonl.1") == full) << "the full file moved whole";
    EXPECT_EQ(EventsIn(file), run.Names("analytics", "name"));
}

}  // namespace
