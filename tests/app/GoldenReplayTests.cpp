// The golden replays (golden/runs.txt; tools/record-goldens records them again when play changes
// on purpose): each plays with every state digest checked and prints the transcript it was
// recorded with. The clang build plays what the g++ build recorded, so these also show that both
// compilers play one game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/FpsProgram.h"

namespace {

using GoldenReplays = FpsProgram;

const std::filesystem::path kGolden = std::filesystem::path(__FILE__).parent_path() / "golden";

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(GoldenReplays, EachPlaysAsRecordedWithEveryDigestChecked) {
    std::istringstream runs(Read(kGolden / "runs.txt"));
    int played = 0;
    for (std::string line; std::getline(runs, line);) {
        if (line.empty() || line.front() == '#') continue;
        const std::string name = line.substr(0, line.find(' '));
        const Played replayed = Fps("replay '" + (kGolden / (name + ".replay")).string() + "'");
        EXPECT_EQ(replayed.status, 0) << name << ": tools/record-goldens records it again if play changed on purpose";
        EXPECT_EQ(replayed.out, Read(kGolden / (name + ".txt"))) << name;
        ++played;
    }
    EXPECT_GT(played, 0) << "golden/runs.txt names no run";
}

}  // namespace
