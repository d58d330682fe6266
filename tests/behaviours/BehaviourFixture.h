#pragma once
// An engine at 64 frames a second (a frame of 1/64 s keeps sums of frames exact), an in-memory
// profile, fresh run values and a captured log, for behaviours in a bare scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Debug.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "support/FreshConstants.h"

class BehaviourFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.frameSeconds = kFrame;
        settings.fixedDeltaTime = static_cast<float>(kFrame);
        return settings;
    }

    BehaviourFixture() : engine(Settings()) {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    }

    static engine::InputSystem& Driver() { return engine::InputSystem::Current(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    static engine::GameObject* Create(std::string name, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        object->SetActive(active);
        return object;
    }

    engine::Engine engine;
    engine::LogCapture log;
};
