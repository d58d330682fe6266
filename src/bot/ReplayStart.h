#pragma once
// ReplayStart: the options of an autoplay run that shape its play (mode, level, survival, the
// bot's choices, the time limit, the seed), as a replay's header keeps them, and back.

#include <nlohmann/json.hpp>

#include "bot/Autoplay.h"

class ReplayReader;

class ReplayStart {
public:
    static nlohmann::json Of(const AutoplayOptions& options);
    // `given` with the shaping options of the run `replay` recorded; throws ReplayError when
    // its header does not hold them.
    static AutoplayOptions Options(const ReplayReader& replay, AutoplayOptions given);
};
