/*
 * Logs events through an analytics client and compares its two records of them: a bounded list in
 * memory and a file with one JSON object per line. The fixture gives each test an empty directory,
 * and the tests read the file back while the client is still alive, so they rely on each event
 * being written out at once. They cover order, frame and time stamps, both bounds, a file that
 * cannot be opened, and the dependency check answered through a callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/AnalyticsClient.h"

using namespace engine;

namespace {

class AnalyticsClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so tests run side by side do not share files. Removing the
        // directory before creating it clears what an interrupted run left behind, which would
        // otherwise be appended to and upset the counts.
        directory_ = std::filesystem::temp_directory_path() /
                     ("analytics-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // A line that is not complete JSON makes parse throw and fails the test, so reading also
    // proves that no event was cut in two. A file that is missing gives an empty list.
    std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path directory_;
};

TEST_F(AnalyticsClientTest, EventsAreKeptInOrderWithTheirFrameAndWrittenAsJsonLines) {
    const auto file = directory_ / "events.jsonl";
    {
        Engine engine(EngineSettings{.frameSeconds = 0.5});
        auto& client = engine.AddSystem(std::make_unique<AnalyticsClient>(AnalyticsClient::Settings{file.string()}));
        client.LogEvent("GameStarted");
        // Two frames of 0.5 s, hence frame 2 and time 1.0 for the events that follow.
        engine.RunFor(1.0);
        client.LogEvent("GunPurchased M4");
        // The byte 0xff can never occur in UTF-8. It must come back as the replacement character,
        // whose three bytes are EF BF BD, with the text around it kept. The space after each
        // escape also ends it, since the b of "bad" would be read as another hex digit.
        client.LogEvent("GunPurchased \xff bad");

        ASSERT_EQ(client.events().size(), 3u);
        EXPECT_EQ(client.events()[1].name, "GunPurchased M4");
        EXPECT_EQ(client.events()[1].frame, 2);
        EXPECT_DOUBLE_EQ(client.events()[1].time, 1.0);

        const auto lines = ReadLines(file);  // flushed per event: readable while the client lives
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], (nlohmann::json{{"event", "GameStarted"}, {"frame", 0}, {"time", 0.0}}));
        EXPECT_EQ(lines[1]["event"], "GunPurchased M4");
        EXPECT_EQ(lines[1]["frame"], 2);
        EXPECT_EQ(lines[2]["event"], "GunPurchased \xEF\xBF\xBD bad") << "bytes that are not UTF-8 are replaced";
    }
    // The first engine and its client are gone by now, so this client opens a file that already
    // holds three lines and must add a fourth without emptying it.
    Engine next;
    next.AddSystem(std::make_unique<AnalyticsClient>(AnalyticsClient::Settings{file.string()}))
        .LogEvent("ApplicationExited");
    EXPECT_EQ(ReadLines(file).size(), 4u) << "a later run appends";
}

TEST_F(AnalyticsClientTest, MemoryKeepsTheLatestEventsWhileTheFileKeepsEveryOne) {
    const auto file = directory_ / "events.jsonl";
    Engine engine;
    auto& client = engine.AddSystem(std::make_unique<AnalyticsClient>(AnalyticsClient::Settings{file.string()}));
    // Three more than memory holds, so events 0 to 2 drop out and the list begins at 3. The total
    // still counts them, and the file still starts at 0.
    const std::size_t logged = AnalyticsClient::kKeptEvents + 3;
    for (std::size_t i = 0; i < logged; ++i) client.LogEvent("Survival_Wave_" + std::to_string(i));

    EXPECT_EQ(client.loggedCount(), logged);
    ASSERT_EQ(client.events().size(), AnalyticsClient::kKeptEvents);
    EXPECT_EQ(client.events().front().name, "Survival_Wave_3");
    EXPECT_EQ(client.events().back().name, "Survival_Wave_" + std::to_string(logged - 1));
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), logged);
    EXPECT_EQ(lines.front()["event"], "Survival_Wave_0");
}

// Over its bound the file moves to ".1", again and again: the two files never pass the bound
// each, and together they hold the newest events, in order, none lost where one file ends.
TEST_F(AnalyticsClientTest, TheFileStaysBoundedAndKeepsTheNewestEvents) {
    const auto file = directory_ / "events.jsonl";
    constexpr std::uintmax_t kLimit = 300;
    Engine engine;
    auto& client = engine.AddSystem(std::make_unique<AnalyticsClient>(
        AnalyticsClient::Settings{.eventsFile = file.string(), .eventsFileLimitBytes = kLimit}));
    // The 40 names alone take 630 bytes, more than the 600 both files may hold, so the file has to
    // move at least twice and the oldest events have to go.
    constexpr int kLogged = 40;
    for (int i = 0; i < kLogged; ++i) client.LogEvent("Survival_Wave_" + std::to_string(i));

    auto kept = ReadLines(directory_ / "events.jsonl.1");
    const auto newest = ReadLines(file);
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    EXPECT_LE(std::filesystem::file_size(directory_ / "events.jsonl.1"), kLimit);
    kept.insert(kept.end(), newest.begin(), newest.end());
    // Without this, a client that kept nothing would pass the loop below unchecked.
    ASSERT_GE(kept.size(), 4u);
    for (std::size_t at = 0; at < kept.size(); ++at) {
        // The kept events must be the last ones without a gap: if 10 were kept, index 0 must be
        // number 30 and index 9 number 39.
        EXPECT_EQ(kept[at]["event"], "Survival_Wave_" + std::to_string(kLogged - kept.size() + at));
    }
}

TEST_F(AnalyticsClientTest, AnUnwritableFileIsReportedOnceAndEventsStayInMemory) {
    Engine engine;
    LogCapture log;
    auto& client = engine.AddSystem(std::make_unique<AnalyticsClient>(
        AnalyticsClient::Settings{(directory_ / "missing" / "events.jsonl").string()}));
    client.LogEvent("Mode_Levels");
    client.LogEvent("Mode_Survival");
    EXPECT_EQ(log.Count("cannot write events"), 1);
    EXPECT_EQ(client.events().size(), 2u);
}

TEST_F(AnalyticsClientTest, DependencyCheckAnswersOnALaterFrameWithTheSetStatus) {
    for (const DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableOther}) {
        Engine engine;
        auto& client =
            engine.AddSystem(std::make_unique<AnalyticsClient>(AnalyticsClient::Settings{.dependencyStatus = status}));
        // Empty until the callback runs, which tells "no answer yet" apart from each of the
        // statuses. The comparison below also fails if no answer came.
        std::optional<DependencyStatus> answer;
        client.CheckAndFixDependenciesAsync([&answer](DependencyStatus reported) { answer = reported; });
        EXPECT_FALSE(answer);
        engine.RunFor(0.5);
        EXPECT_EQ(answer, status);
        EXPECT_EQ(client.DefaultInstance().name, "[DEFAULT]");
    }
    EXPECT_EQ(ToString(DependencyStatus::UnavailableOther), "UnavailableOther");
}

}  // namespace
