#pragma once
// ReplayOperator: does a replay's interface operations again. Those a window made between frames
// run before the frame's step (Between); those the bot made among the engine's systems run
// from this system's step, which takes the bot's place, first among the systems.

#include <string_view>
#include <vector>

#include "bot/ReplayFrame.h"
#include "platform/core/EngineSystem.h"

class ReplayOperator final : public engine::EngineSystem {
public:
    // The operations of the frame about to be stepped; runs those made between frames now.
    void Take(std::vector<ReplayOperation> operations);
    void FrameStep(double realSeconds) override;

    // Whether a control of this name was operated so far (the last step of its path).
    bool Operated(std::string_view name) const;
    // Operations whose control was not there, so far: a replay that has parted from its run.
    int missedCount() const { return missed_; }

private:
    void Run(engine::Engine::Phase phase);
    void Do(const ReplayOperation& operation);

    std::vector<ReplayOperation> pending_;
    std::vector<std::string> operated_;
    int missed_ = 0;
};
