/*
 * Checks how a display size and a scale become the screen's resolution, and that a later scaler
 * changes nothing while the first one lives. The fixture sets up a 2340 by 1080 display and a
 * scene that adds a scaler at the shared scale, so a test sets the scale and then loads the scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "device/ResolutionScaler.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/Screen.h"

using engine::GameObject;
using engine::Screen;

namespace {

class ResolutionScalerTest : public ::testing::Test {
protected:
    ResolutionScalerTest() {
        engine.AddSystem(
            std::make_unique<engine::DeviceProfile>(engine::DeviceProfile::Settings{.display = {2340, 1080, 60}}));
        Screen::SetResolution(2340, 1080, false);
        // The builder reads the scale when the scene is built, not when it is registered, so a
        // later load can use another value.
        engine::SceneManager::Register(
            "Menu", [] { GameObject::Create("ResolutionScaler")->AddComponent<ResolutionScaler>(scale); });
    }

    static inline float scale = 0.75f;
    engine::Engine engine;
};

TEST_F(ResolutionScalerTest, TheFirstScalerSetsAFractionOfTheDisplayFullScreenAndOutlivesItsScene) {
    engine::SceneManager::LoadScene("Menu");
    engine.Step(0.02);
    // 2340 x 0.75 = 1755 and 1080 x 0.75 = 810.
    EXPECT_EQ(Screen::width(), 1755);
    EXPECT_EQ(Screen::height(), 810);
    EXPECT_TRUE(Screen::fullScreen());
    const engine::Ref<ResolutionScaler> first = ResolutionScaler::instance;
    ASSERT_TRUE(first);

    // The menu comes back with another scaler, at another scale: it goes, and nothing changes.
    scale = 0.5f;
    engine::SceneManager::LoadScene("Menu");
    engine.Step(0.02);
    engine.Step(0.02);
    scale = 0.75f;
    ASSERT_TRUE(first) << "the first scaler outlives the load";
    EXPECT_EQ(ResolutionScaler::instance, first);
    EXPECT_EQ(GameObject::FindObjectsOfType<ResolutionScaler>().size(), 1u);
    EXPECT_EQ(Screen::width(), 1755);
    EXPECT_EQ(Screen::height(), 810);
}

TEST(ResolutionScaler, ScaledSidesAreTruncatedTowardZero) {
    // Odd sides give fractions: 810.75 and 540.75, which rounding would turn into 811 and 541.
    const engine::Resolution display{1081, 721, 60};
    EXPECT_EQ(ResolutionScaler::Scaled(display, 0.75f), (engine::Resolution{810, 540, 60}));
    EXPECT_EQ(ResolutionScaler::Scaled(display, 1.0f), display);
}

}  // namespace
