#pragma once
// ReplayFrame: one recorded frame: the real seconds it stepped, the input it latched, what a
// player did to the interface in it (with where in the frame: before the step, from a window's
// events, or among the engine's systems, where the bot acts), and the state digest recorded
// after it, if one was.

#include <optional>
#include <string>
#include <vector>

#include "bot/StateDigest.h"
#include "platform/core/Engine.h"
#include "platform/input/InputFrame.h"
#include "platform/ui/UiOperations.h"

struct ReplayOperation {
    engine::Engine::Phase phase = engine::Engine::Phase::Between;
    std::string control;  // the control's path (ControlPath)
    engine::UiOperation::Kind kind = engine::UiOperation::Kind::Click;
    float value = 0.0f;
    std::string text;

    bool operator==(const ReplayOperation&) const = default;
};

struct ReplayFrame {
    double seconds = 0.0;
    engine::InputFrame input;
    std::vector<ReplayOperation> operations;
    std::optional<StateDigest> state;

    bool operator==(const ReplayFrame&) const = default;
};
