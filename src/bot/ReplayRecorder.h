#pragma once
// ReplayRecorder: records a run into a replay file as it plays. It steps each frame through
// the driver it wraps (or headless), then writes the frame: the real seconds stepped, the input
// the frame latched, the interface operations a player made outside the scene's own code (a
// window's events between frames, the bot among the systems; what the game's code does in
// answer is not recorded, it happens again), and a state digest every `stateEvery` frames and
// on every frame that loaded a scene.

#include <memory>
#include <vector>

#include "bot/FrameDriver.h"
#include "bot/ReplayFrame.h"
#include "bot/ReplayWriter.h"
#include "bot/StateHash.h"
#include "platform/core/ListenerList.h"

class ReplayRecorder final : public FrameDriver {
public:
    // Needs the running engine; `inner` may be null (headless).
    ReplayRecorder(std::unique_ptr<ReplayWriter> writer, int stateEvery, FrameDriver* inner);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void Frame(engine::Engine& engine, double seconds) override;
    void ShowEnd(engine::Engine& engine, double seconds) override;
    // Writes the file's end; throws ReplayError when it could not be written.
    void Close() { writer_->Close(); }

private:
    void Operated(engine::Selectable& control, const engine::UiOperation& operation);

    std::unique_ptr<ReplayWriter> writer_;
    int stateEvery_;
    FrameDriver* inner_;
    std::vector<ReplayOperation> operations_;
    bool sceneLoaded_ = false;
    engine::ListenerId operationListener_ = 0;
    engine::ListenerId sceneListener_ = 0;
    StateHash hash_;
};
