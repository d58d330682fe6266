#pragma once
// A fresh engine at 50 Hz with an in-memory profile, a clean run record and the game's content
// registered; LoadMission opens a mission scene at a level the way level selection does.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"

namespace test {

class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() {
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, 2);  // what a fresh profile holds
        GameContent::Register();
    }

    void LoadMission(std::string_view scene, int level, int mode = 1) {
        Constants.selectedMode = mode;
        Constants.selectedLevel = level;
        engine::SceneManager::LoadScene(scene);
        engine.Step(engine.frameSeconds());
        engine.Step(engine.frameSeconds());
    }

    engine::Engine engine{FramesAt50Hz()};
};

}  // namespace test
