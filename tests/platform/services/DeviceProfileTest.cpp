/*
 * Checks that the static facades SystemInfo, Network and Screen read the DeviceProfile added to
 * the engine, and that QualitySettings takes a level by index. Both tests build an Engine first,
 * and the facades then answer without being handed it. Refused values leave the earlier state in
 * place and write a log line, which a LogCapture made just before the bad call picks up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/Network.h"
#include "platform/services/QualitySettings.h"
#include "platform/services/Screen.h"
#include "platform/services/SystemInfo.h"

using namespace engine;

namespace {

TEST(DeviceProfileTest, FacadesReadTheChosenDeviceAndTheGameChangesItsDisplay) {
    Engine engine;
    auto& device = engine.AddSystem(std::make_unique<DeviceProfile>(
        DeviceProfile::Settings{.internetReachability = NetworkReachability::NotReachable,
                                .graphicsShaderLevel = 30,
                                .graphicsMemorySize = 512,
                                .processorCount = 4,
                                .display = {2340, 1080, 60}}));
    EXPECT_EQ(SystemInfo::graphicsShaderLevel(), 30);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 512);
    EXPECT_EQ(SystemInfo::processorCount(), 4);
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::NotReachable);
    // settings() gives access to the live settings, so the facade reports the new value on its
    // next call with nothing to refresh.
    device.settings().internetReachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);

    EXPECT_EQ(Screen::width(), 2340);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
    Screen::SetResolution(1755, 810, true);
    EXPECT_EQ(Screen::width(), 1755);
    EXPECT_EQ(Screen::height(), 810);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::currentResolution(), (Resolution{2340, 1080, 60})) << "the display keeps its own mode";
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);

    LogCapture log;
    // A zero width refuses the request as a whole, so the width stays 1755 although 810 is a
    // usable height.
    Screen::SetResolution(0, 810, false);
    EXPECT_EQ(Screen::width(), 1755);
    EXPECT_TRUE(log.Contains("resolution 0x810 refused"));
}

TEST(DeviceProfileTest, QualityLevelIsSetByIndexAndCounted) {
    Engine engine;
    ASSERT_EQ(QualitySettings::names().size(), 6u);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(5);
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);

    LogCapture log;
    // Six names make 0 to 5 the valid indexes, so 6 is one past the end and -1 one before the
    // start. Both are logged and neither counts as a change: the count stays at 2, from the calls
    // with 5 and 0.
    QualitySettings::SetQualityLevel(6);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::changeCount(), 2);
    EXPECT_EQ(log.Count("no quality level"), 2);
}

}  // namespace
