#pragma once
// The real fps program run as a player's shell starts it, in a folder of the test's own, with
// its output and exit status; --json output is parsed line by line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/TempDir.h"
#include "support/ShellRun.h"

struct Played {
    int status = -1;
    std::string out;
    std::vector<nlohmann::json> lines;  // the --json lines

    const nlohmann::json& Summary() const { return lines.back(); }
    // The lines of `event`.
    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines) {
            if (line.value("event", "") == event) found.push_back(line);
        }
        return found;
    }
    std::vector<std::string> Names(const std::string& event, const std::string& field) const {
        std::vector<std::string> names;
        for (const auto& line : Events(event)) names.push_back(line.at(field).get<std::string>());
        return names;
    }
};

class FpsProgram : public ::testing::Test {
protected:
    void SetUp() override {
        binary_ = std::getenv("FPS_BINARY");
        if (binary_ == nullptr) GTEST_SKIP() << "FPS_BINARY names the fps program; ctest sets it";
    }

    // Runs `fps ARGS --profile PROFILE` in this test's folder; stderr is dropped.
    Played Fps(const std::string& arguments, const std::string& profile = "p.db") const {
        const std::string command = "cd '" + dir_.Path().string() + "' && '" + binary_ + "' " + arguments +
                                    " --profile " + profile + " 2>/dev/null";
        Played run;
        const test::ShellRun ran = test::RunShell(command);
        run.status = ran.status;
        run.out = ran.out;
        if (arguments.find("--json") != std::string::npos) {
            std::istringstream text(run.out);
            for (std::string line; std::getline(text, line);) run.lines.push_back(nlohmann::json::parse(line));
        }
        return run;
    }

    const char* binary_ = nullptr;
    TempDir dir_;
};
