/*
 * Carries the options that shape a run into a replay's header as JSON, and lays them back over the
 * options given for playback. Of() and Options() must agree on the key names, since one absent key
 * makes the whole header fail. Options not named here keep their given values.
 */
#include "bot/ReplayStart.h"

#include "bot/ReplayError.h"
#include "bot/ReplayReader.h"
#include "profile/ModeTable.h"

#include <cmath>

nlohmann::json ReplayStart::Of(const AutoplayOptions& options) {
    return {{"mode", options.mode},         {"level", options.level},
            {"survival", options.survival}, {"waves", options.waves},
            {"idle", options.idle},         {"watchCutscenes", options.watchCutscenes},
            {"then", options.then},         {"maxSeconds", options.maxSeconds}};
}

AutoplayOptions ReplayStart::Options(const ReplayReader& replay, AutoplayOptions given) {
    try {
        const nlohmann::json start = nlohmann::json::parse(replay.header().start);
        given.mode = start.at("mode").get<int>();
        given.level = start.at("level").get<int>();
        given.survival = start.at("survival").get<bool>();
        given.waves = start.at("waves").get<int>();
        given.idle = start.at("idle").get<bool>();
        given.watchCutscenes = start.at("watchCutscenes").get<bool>();
        given.then = start.at("then").get<std::string>();
        given.maxSeconds = start.at("maxSeconds").get<double>();
    } catch (const nlohmann::json::exception& error) {
        throw ReplayError(replay.name() + ": its header does not say how its run started (" + error.what() + ")");
    }
    // Numbers from a file: each within what the command line itself would take.
    const MissionMode* mode = ModeTable::Find(given.mode);
    // The negated comparison also rejects NaN, and isfinite rejects infinity. The last test
    // accepts a "then" that has a button, or "quit" if it has none; another word without a button
    // fails.
    if (mode == nullptr || given.level < 1 || given.level > mode->levelCount || given.waves < 1 ||
        !(given.maxSeconds > 0.0) || !std::isfinite(given.maxSeconds) ||
        Autoplay::ButtonOf(given.then).empty() != (given.then == "quit")) {
        throw ReplayError(replay.name() + ": its header starts a run no command line can: " + replay.header().start);
    }
    // The seed has its own header field and is not part of the JSON from Of().
    given.seed = replay.header().seed;
    return given;
}
