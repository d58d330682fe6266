// `fps autoplay --record` and `fps replay` as a player's shell runs them: a replay prints the
// transcript its run printed, for mission levels (with their cutscene, the mounted gun, an end
// screen's button) and survival; a file that is no whole replay exits 2 with nothing played;
// a replay another version recorded refuses to play unless forced.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/FpsProgram.h"
#include "bot/ReplayReader.h"
#include "bot/ReplayWriter.h"

namespace {

using ReplayEndToEnd = FpsProgram;

// Binary mode keeps every byte as stored, which the comparisons and the edited copies below depend
// on. A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream is a temporary, so it is flushed and closed by the end
// of the statement, before a following `Fps` call can read the file.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST_F(ReplayEndToEnd, AReplayPrintsTheTranscriptItsRunPrinted) {
    for (const std::string run : {"--mode 1 --level 1 --seed 1", "--mode 1 --level 3 --seed 1 --watch-cutscenes",
                                  "--mode 2 --level 12 --seed 11 --then next", "--survival --waves 2 --seed 3"}) {
        const Played recorded = Fps("autoplay " + run + " --record r.replay", ":memory:");
        const Played replayed = Fps("replay r.replay");
        // The status is held against the run's own, not against 0: a run that ends in failure must
        // replay to the same failure.
        EXPECT_EQ(replayed.status, recorded.status) << run;
        EXPECT_EQ(replayed.out, recorded.out) << run;
        // Two empty transcripts would also be equal, so the recorded one must hold a line that
        // starts with "result ".
        EXPECT_NE(recorded.out.find("\nresult "), std::string::npos) << run << "\n" << recorded.out;
    }
}

TEST_F(ReplayEndToEnd, AFileThatIsNoWholeReplayExits2WithNothingPlayed) {
    ASSERT_EQ(Fps("autoplay --mode 1 --level 1 --seed 1 --record r.replay", ":memory:").status, 0);
    const std::string whole = Read(dir_.Path() / "r.replay");
    std::string otherFormat = whole;
    otherFormat[8] = 2;
    std::string damaged = whole;
    // Flipping one bit is sure to change the byte and leaves the length alone, so this case
    // differs from the one cut to two thirds.
    damaged[whole.size() / 2] = static_cast<char>(damaged[whole.size() / 2] ^ 0x40);
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {{"empty", ""},
                 {"not a replay", "a text file\n"},
                 {"another format", otherFormat},
                 {"cut short", whole.substr(0, whole.size() * 2 / 3)},
                 {"damaged", damaged}};
    for (const auto& file : files) {
        Write(dir_.Path() / "bad.replay", file.bytes);
        const Played replayed = Fps("replay bad.replay");
        EXPECT_EQ(replayed.status, 2) << file.what;
        // `Fps` drops stderr, so a message there does not count; an empty `out` means that no
        // transcript line came before the refusal.
        EXPECT_EQ(replayed.out, "") << file.what;
    }
    EXPECT_EQ(Fps("replay missing.replay").status, 2);
}

TEST_F(ReplayEndToEnd, AReplayOfAnotherVersionPlaysOnlyWhenForced) {
    const Played recorded = Fps("autoplay --mode 1 --level 1 --seed 1 --record r.replay", ":memory:");
    ASSERT_EQ(recorded.status, 0);
    {
        // Copies the recording frame by frame with only the header's program changed. The block
        // ends the reader and the writer before the shell runs the copy.
        ReplayReader original((dir_.Path() / "r.replay").string());
        ReplayHeader header = original.header();
        header.program = "0.0.1";
        ReplayWriter older((dir_.Path() / "older.replay").string(), header, original.profile());
        while (const auto frame = original.Next()) older.Add(*frame);
        older.Close();
    }
    // A damaged file exits 2 as well. The forced run below prints the full transcript from this
    // same file, which shows that the copy is whole and only its version was refused.
    EXPECT_EQ(Fps("replay older.replay").status, 2);
    const Played forced = Fps("replay older.replay --force");
    EXPECT_EQ(forced.status, 0);
    EXPECT_EQ(forced.out, recorded.out);
}

TEST_F(ReplayEndToEnd, DivergeFindsWhereTwoRunsPartAndNamesTheFieldsOfTwoDumps) {
    ASSERT_EQ(Fps("autoplay --mode 1 --level 1 --seed 1 --record a.replay", ":memory:").status, 0);
    ASSERT_EQ(Fps("autoplay --mode 1 --level 1 --seed 7 --record b.replay", ":memory:").status, 0);
    const Played same = Fps("diverge a.replay a.replay");
    EXPECT_EQ(same.status, 0);
    EXPECT_NE(same.out.find("the states agree on every digest"), std::string::npos) << same.out;
    const Played parted = Fps("diverge a.replay b.replay");
    // `diverge` answers through its exit code: 0 when the two agree, 5 when they differ, 2 when it
    // cannot compare what it was given.
    EXPECT_EQ(parted.status, 5);
    EXPECT_NE(parted.out.find("the states first differ at frame 1: "), std::string::npos) << parted.out;

    const Played dumpA = Fps("replay a.replay --dump-state 400");
    ASSERT_EQ(dumpA.status, 0);
    Write(dir_.Path() / "a.state", dumpA.out);
    // A second dump of the same replay must equal the first, or `diverge` would report differences
    // that no play caused.
    Write(dir_.Path() / "a2.state", Fps("replay a.replay --dump-state 400").out);
    Write(dir_.Path() / "b.state", Fps("replay b.replay --dump-state 400").out);
    EXPECT_EQ(Fps("diverge a.state a2.state").status, 0);
    const Played fields = Fps("diverge a.state b.state");
    EXPECT_EQ(fields.status, 5);
    // The runs were recorded with seeds 1 and 7, and the dumps show just these two values.
    EXPECT_NE(fields.out.find("the engine Random.seed: 1.0 / 7.0\n"), std::string::npos) << fields.out;
    EXPECT_NE(fields.out.find("Player (object 13) Transform.position: "), std::string::npos) << fields.out;
    // A replay and a state dump cannot be compared with each other.
    EXPECT_EQ(Fps("diverge a.replay a.state").status, 2);
    EXPECT_EQ(Fps("replay a.replay --dump-state 999999").status, 2);
}

}  // namespace
