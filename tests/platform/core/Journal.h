#pragma once
// Test helpers: a journal of callbacks and a component that writes every callback into it.

#include "platform/core/Engine.h"

#include <string>
#include <vector>

namespace test {

struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& label, const char* what) { entries.push_back(label + ":" + what); }
    // The entries written since the last Take.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Awake() override { journal_.Add(label_, "Awake"); }
    void OnEnable() override { journal_.Add(label_, "OnEnable"); }
    void Start() override { journal_.Add(label_, "Start"); }
    void FixedUpdate() override { journal_.Add(label_, "FixedUpdate"); }
    void Update() override { journal_.Add(label_, "Update"); }
    void LateUpdate() override { journal_.Add(label_, "LateUpdate"); }
    void OnDisable() override { journal_.Add(label_, "OnDisable"); }
    void OnDestroy() override { journal_.Add(label_, "OnDestroy"); }
    void OnApplicationPause(bool paused) override { journal_.Add(label_, paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { journal_.Add(label_, "Quit"); }

protected:
    Journal& journal_;
    std::string label_;
};

// An empty component: the plainest runner for routines.
class Runner : public engine::Component {};

inline engine::EngineSettings FrameOf(double seconds) {
    engine::EngineSettings settings;
    settings.frameSeconds = seconds;
    settings.fixedDeltaTime = static_cast<float>(seconds);
    return settings;
}

}  // namespace test
