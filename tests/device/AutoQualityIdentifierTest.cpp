/*
 * Checks how a device's figures become a quality level. The first test feeds hand-made figures to
 * Judge and then to Reasoning, with no engine running, and compares the score, need, level and
 * text with a table. The second runs the component in an engine whose device profile is set by
 * hand, and checks that it waits to be asked, then logs and returns its choice without applying
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "device/AutoQualityIdentifier.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/QualitySettings.h"

namespace {

struct Case {
    AutoQualityIdentifier::Figures figures;
    int has;
    float need;
    eQualityLevel level;
    // Serves twice: as the exact text Reasoning must return, and as the label that tells which
    // case failed.
    const char* line;
};

TEST(AutoQualityIdentifier, JudgesTheScoreTheNeedAndTheLevel) {
    // The needs in this table all fit 3.6 plus 0.00003 per pixel. For 1280 x 720 that is 921600
    // pixels, so 27.648 + 3.6 = 31.248, while a 0 x 0 size leaves the bare 3.6. The 65535 x 65535
    // case has 4294836225 pixels, more than a signed 32-bit integer can hold.
    const Case cases[] = {
        {{.shaderLevel = 45, .memoryMegabytes = 1024, .processorCount = 4, .width = 1280, .height = 720},
         12000,
         31.248f,
         eQualityLevel::Ultra,
         "1280x720 need 31.248 has 12000 = Ultra level"},
        {{.shaderLevel = 50, .memoryMegabytes = 2048, .processorCount = 8, .width = 2340, .height = 1080},
         18000,
         79.416f,
         eQualityLevel::VeryHigh,
         "2340x1080 need 79.416 has 18000 = VeryHigh level"},
        {{.shaderLevel = 30, .memoryMegabytes = 512, .processorCount = 4, .width = 1920, .height = 1080},
         12000,
         65.808f,
         eQualityLevel::High,
         "1920x1080 need 65.808 has 12000 = High level"},
        {{.shaderLevel = 5, .memoryMegabytes = 64, .processorCount = 1, .width = 1920, .height = 1080},
         500,
         65.808f,
         eQualityLevel::VeryLow,
         "1920x1080 need 65.808 has 500 = VeryLow level"},
        // Products exactly equal to the score: 7.5 x 200 = 1500 and 9.375 x 320 = 3000 stop the climb.
        {{.shaderLevel = 5, .memoryMegabytes = 128, .processorCount = 6, .width = 400, .height = 325},
         1500,
         7.5f,
         eQualityLevel::High,
         "400x325 need 7.5 has 1500 = High level"},
        {{.shaderLevel = 30, .memoryMegabytes = 511, .processorCount = 2, .width = 500, .height = 385},
         3000,
         9.375f,
         eQualityLevel::VeryHigh,
         "500x385 need 9.375 has 3000 = VeryHigh level"},
        // Score bands at their edges: shader 19 and 20, 3 and 5 processors, 129 MB.
        {{.shaderLevel = 19, .memoryMegabytes = 129, .processorCount = 3, .width = 0, .height = 0},
         2600,
         3.6f,
         eQualityLevel::Ultra,
         "0x0 need 3.6 has 2600 = Ultra level"},
        {{.shaderLevel = 20, .memoryMegabytes = 100, .processorCount = 5, .width = 0, .height = 0},
         2000,
         3.6f,
         eQualityLevel::Ultra,
         "0x0 need 3.6 has 2000 = Ultra level"},
        // A size no screen has does not overflow the pixel count.
        {{.shaderLevel = 50, .memoryMegabytes = 2048, .processorCount = 8, .width = 65535, .height = 65535},
         18000,
         128848.69f,
         eQualityLevel::VeryLow,
         "65535x65535 need 128848.69 has 18000 = VeryLow level"},
    };
    for (const Case& c : cases) {
        const auto estimate = AutoQualityIdentifier::Judge(c.figures);
        EXPECT_EQ(estimate.has, c.has) << c.line;
        EXPECT_FLOAT_EQ(estimate.need, c.need) << c.line;
        EXPECT_EQ(estimate.level, c.level) << c.line;
        EXPECT_EQ(AutoQualityIdentifier::Reasoning(c.figures, estimate), c.line);
    }
}

TEST(AutoQualityIdentifier, ReadsThePlatformsFiguresLogsItsReasoningAndLeavesTheQualityAlone) {
    engine::Engine engine;
    // These are the figures of the third case in the table above, so the expected level and text
    // are already known.
    engine.AddSystem(std::make_unique<engine::DeviceProfile>(engine::DeviceProfile::Settings{
        .graphicsShaderLevel = 30, .graphicsMemorySize = 512, .processorCount = 4, .display = {1920, 1080, 60}}));
    // Capturing starts before the component exists, so a line logged at its creation or in its
    // first frames would be counted too.
    engine::LogCapture log;
    auto* identifier = engine::GameObject::Create("Quality")->AddComponent<AutoQualityIdentifier>();
    engine.RunFor(0.5);
    EXPECT_EQ(log.Count("need"), 0) << "it does nothing until asked";

    EXPECT_EQ(identifier->AutoChooseQualityLevel(), eQualityLevel::High);
    EXPECT_TRUE(log.Contains("1920x1080 need 65.808 has 12000 = High level"));
    // The level comes back as a return value; the count of changes to the quality settings has to
    // stay at zero.
    EXPECT_EQ(engine::QualitySettings::changeCount(), 0);
}

}  // namespace
