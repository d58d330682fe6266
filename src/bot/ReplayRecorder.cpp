/*
 * Wraps another driver and writes down what each frame did. Listeners gather interface operations
 * and scene loads as they happen, and Frame() steps the inner driver first, then packs what was
 * gathered into one ReplayFrame for the writer.
 */
#include "bot/ReplayRecorder.h"

#include "bot/ControlPath.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Selectable.h"

ReplayRecorder::ReplayRecorder(std::unique_ptr<ReplayWriter> writer, int stateEvery, FrameDriver* inner)
    : writer_(std::move(writer)), stateEvery_(std::max(stateEvery, 1)), inner_(inner) {
    operationListener_ = engine::UiOperations::Get().operated.AddListener(
        [this](engine::Selectable& control, const engine::UiOperation& operation) { Operated(control, operation); });
    sceneListener_ = engine::SceneManager::sceneLoaded().AddListener([this] { sceneLoaded_ = true; });
}

ReplayRecorder::~ReplayRecorder() {
    if (engine::Engine::Exists()) engine::UiOperations::Get().operated.RemoveListener(operationListener_);
    engine::SceneManager::sceneLoaded().RemoveListener(sceneListener_);
}

void ReplayRecorder::Operated(engine::Selectable& control, const engine::UiOperation& operation) {
    const engine::Engine::Phase phase = engine::Engine::Current().phase();
    if (phase == engine::Engine::Phase::Scene) return;  // the game's own code: it happens again
    operations_.push_back(
        {phase, ControlPath::Of(control.gameObject()), operation.kind, operation.value, std::string(operation.text)});
}

void ReplayRecorder::Frame(engine::Engine& engine, double seconds) {
    FrameDriver::Step(inner_, engine, seconds);
    ReplayFrame frame;
    frame.seconds = engine.lastStepSeconds();
    frame.input = engine::InputSystem::Current().latched();
    frame.operations = std::move(operations_);
    // A moved-from vector has no guaranteed content; clearing it keeps these operations out of the
    // next frame.
    operations_.clear();
    // The exchange stands first so that the flag is reset even on a frame due by count. With
    // stateEvery_ 60, frames 60 and 120 get a digest, and so does frame 75 if a scene loaded
    // there.
    if (std::exchange(sceneLoaded_, false) || engine::Time::frameCount() % stateEvery_ == 0)
        frame.state = hash_.Digest();
    writer_->Add(frame);
}

void ReplayRecorder::ShowEnd(engine::Engine& engine, double seconds) {
    if (inner_ != nullptr) inner_->ShowEnd(engine, seconds);
}
