#pragma once
// ReplayPlayer: steps the engine by a replay's frames, in place of the bot and the window: each
// frame's interface operations (through the ReplayOperator, which must be the engine's first
// system), its recorded input in place of the drivers', and its recorded real seconds. After a
// frame with a recorded digest it compares the running state's; the first difference ends the
// replay, and mismatch() says where.

#include <optional>
#include <ostream>
#include <string>

#include "bot/FrameDriver.h"
#include "bot/ReplayReader.h"
#include "bot/StateHash.h"

class ReplayOperator;

class ReplayPlayer final : public FrameDriver {
public:
    ReplayPlayer(ReplayReader& reader, ReplayOperator& operations) : reader_(reader), operations_(operations) {}

    // Plays to frame `frame` without checking the digests, writes the full state there to `out`
    // as StateDump's JSON lines, and ends.
    void DumpAt(long frame, std::ostream& out) {
        dumpFrame_ = frame;
        dump_ = &out;
    }

    // The seconds asked for are ignored: the frame steps what was recorded.
    void Frame(engine::Engine& engine, double seconds) override;
    bool Exhausted() const override { return ended_; }

    long framesPlayed() const { return played_; }
    // How the replay parted from its run: the frame, the scene and what differs; empty while
    // it has not.
    const std::string& mismatch() const { return mismatch_; }

private:
    void Check(const StateDigest& recorded);

    ReplayReader& reader_;
    ReplayOperator& operations_;
    StateHash hash_;
    long played_ = 0;
    long dumpFrame_ = 0;
    std::ostream* dump_ = nullptr;
    bool ended_ = false;
    std::string mismatch_;
};
