/*
 * Checks that a mode from 1 to 5 leads to its map's name, and that the loading scene passes that
 * name on to the scene loader.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/kits/SceneLoaderKit.h"
#include "platform/log/Debug.h"
#include "profile/Constants.h"
#include "session/Loading.h"
#include "support/Frames.h"
#include "support/FreshConstants.h"

using engine::GameObject;

namespace {

TEST(LoadingTest, ModesOneToFiveNameTheirMapsAndOthersNone) {
    EXPECT_EQ(Loading::SceneOfMode(1), "MilitaryBase");
    EXPECT_EQ(Loading::SceneOfMode(2), "SnowBase");
    EXPECT_EQ(Loading::SceneOfMode(3), "ItalyCity");
    EXPECT_EQ(Loading::SceneOfMode(4), "ScifiHanger");
    EXPECT_EQ(Loading::SceneOfMode(5), "MetalEnvo");
    // Values on both sides of the range, and a negative one, must give an empty optional and not a
    // default map.
    for (int mode : {-1, 0, 6}) EXPECT_FALSE(Loading::SceneOfMode(mode).has_value()) << mode;
}

TEST(LoadingTest, TheLoadingSceneHandsTheModesMapToTheSceneLoader) {
    for (int mode : {0, 6, 3}) {
        SCOPED_TRACE(mode);
        engine::Engine engine{test::FramesAt50Hz()};
        engine::LogCapture log;
        // The reset comes before the mode is set, as it would wipe it, and the mode before the
        // component runs and reads it.
        test::ResetConstants();
        Constants.selectedMode = mode;
        GameObject::Create("Loading")->AddComponent<Loading>();
        engine.RunFor(0.1);
        const bool loads = mode == 3;
        EXPECT_EQ(static_cast<bool>(engine::SceneLoaderKit::Instance), loads);
        // The maps are not in this build: the engine logs the load it cannot do.
        EXPECT_EQ(log.Contains("'ItalyCity' couldn't be loaded"), loads);
    }
    // Leaves the shared record fresh, since mode 3 would otherwise still be selected when the next
    // test starts.
    test::ResetConstants();
}

}  // namespace
