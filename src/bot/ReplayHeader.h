#pragma once
// ReplayHeader: what a replay starts from, besides its profile: the format and the program
// that recorded it, the seed, how the run started (the autoplay options that shape play), the
// screen size and the frame step. Stored as JSON, so a person can read it in the file.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

struct ReplayHeader {
    static constexpr int kFormatVersion = 1;

    int format = kFormatVersion;
    std::string program;  // the program's version: another one refuses to play it unless forced
    std::string build;    // the compiler and build type, for the person reading it
    std::uint32_t seed = 1;
    std::string start = "{}";  // how the run started, as JSON: its mode, level, survival, ...
    int screenWidth = 1280;
    int screenHeight = 720;
    int stateEvery = 60;  // frames between state digests

    // The compiler and build type of this program.
    static std::string ThisBuild();

    nlohmann::json ToJson() const;
    // Throws ReplayError naming `file` when a field is missing or of the wrong kind.
    static ReplayHeader FromJson(const nlohmann::json& json, const std::string& file);
};
