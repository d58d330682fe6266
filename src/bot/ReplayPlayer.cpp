/*
 * Drives the engine from a recording: each call reads one frame, hands over its operations and
 * input, steps the engine, and checks the state if the frame has a digest. It ends when the frames
 * run out, at the first mismatch, or once a requested dump is written.
 */
#include "bot/ReplayPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bot/ReplayOperator.h"
#include "bot/StateDump.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"

void ReplayPlayer::Frame(engine::Engine& engine, double /*seconds*/) {
    if (ended_) return;
    std::optional<ReplayFrame> frame = reader_.Next();
    if (!frame) {
        ended_ = true;
        return;
    }
    operations_.Take(std::move(frame->operations));
    engine::InputSystem::Current().PlayBack(frame->input);
    // Steps by the recorded seconds, not the caller's, so the game sees the time steps of the
    // recording.
    engine.Step(frame->seconds);
    ++played_;
    if (dump_ != nullptr) {
        // A dump run returns before the digest check, so a mismatch does not stop it short of its
        // frame.
        if (played_ < dumpFrame_) return;
        StateDump(*dump_).Write(engine::GameState::Depth::Full);
        ended_ = true;
        return;
    }
    if (frame->state) Check(*frame->state);
}

void ReplayPlayer::Check(const StateDigest& recorded) {
    // The total alone while the two agree; the parts' hashes only to say where they differ.
    if (hash_.Of(engine::GameState::Depth::Full) == recorded.total) return;
    ended_ = true;
    const std::vector<std::string> parts = hash_.Digest().PartsDifferingFrom(recorded);
    mismatch_ = fmt::format(
        "the game's state differs from the recording at frame {} ({:.2f} s of game time, scene {}): {}",
        engine::Time::frameCount(), engine::Time::timeAsDouble(), engine::SceneManager::GetActiveScene().name,
        parts.empty() ? std::string("the order of its parts") : fmt::format("{}", fmt::join(parts, ", ")));
}
