/*
 * Converts a replay's header to JSON and back, and describes the compiler and build type that go
 * into it.
 */
#include "bot/ReplayHeader.h"

#include "bot/ReplayError.h"

std::string ReplayHeader::ThisBuild() {
#if defined(__clang__)
    std::string build = "clang " __clang_version__;
#else
    std::string build = "g++ " __VERSION__;
#endif
#if defined(NDEBUG)
    build += ", optimised";
#else
    build += ", debug";
#endif
    return build;
}

nlohmann::json ReplayHeader::ToJson() const {
    // The start text is parsed so that it is stored as nested JSON, not as an escaped string; text
    // that is not valid JSON throws the library's parse error from here.
    return {{"format", format},
            {"program", program},
            {"build", build},
            {"seed", seed},
            {"start", nlohmann::json::parse(start)},
            {"screenWidth", screenWidth},
            {"screenHeight", screenHeight},
            {"stateEvery", stateEvery}};
}

ReplayHeader ReplayHeader::FromJson(const nlohmann::json& json, const std::string& file) {
    try {
        ReplayHeader header;
        // Taken as it stands, without comparing it to kFormatVersion.
        header.format = json.at("format").get<int>();
        header.program = json.at("program").get<std::string>();
        header.build = json.at("build").get<std::string>();
        header.seed = json.at("seed").get<std::uint32_t>();
        // Back to text in compact form with sorted keys, so it can differ in spacing and order
        // from the text first given.
        header.start = json.at("start").dump();
        header.screenWidth = json.at("screenWidth").get<int>();
        header.screenHeight = json.at("screenHeight").get<int>();
        header.stateEvery = json.at("stateEvery").get<int>();
        return header;
    } catch (const nlohmann::json::exception& error) {
        throw ReplayError(file + ": its header is damaged (" + error.what() + ")");
    }
}
