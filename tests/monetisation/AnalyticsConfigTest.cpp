/*
 * Runs the analytics dependency check once per status and looks at what the component keeps and
 * logs. The simulated client answers after 0.2 s, so a test can inspect or destroy the component
 * between the request and the answer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "monetisation/AnalyticsConfig.h"
#include "platform/core/Engine.h"
#include "platform/services/AnalyticsClient.h"

namespace {

class AnalyticsConfigTest : public ::testing::TestWithParam<engine::DependencyStatus> {
protected:
    AnalyticsConfig& Config() {
        // Added before the component, so that there is a client to answer its check.
        engine.AddSystem(std::make_unique<engine::AnalyticsClient>(
            engine::AnalyticsClient::Settings{.dependencyStatus = GetParam(), .checkLatencySeconds = 0.2}));
        return *engine::GameObject::Create("Analytics")->AddComponent<AnalyticsConfig>();
    }

    engine::Engine engine{engine::EngineSettings{.frameSeconds = 0.1}};
};

TEST_P(AnalyticsConfigTest, KeepsTheAppHandleOnlyWhenTheCheckSaysAvailable) {
    const bool available = GetParam() == engine::DependencyStatus::Available;
    engine::LogCapture log;
    AnalyticsConfig& config = Config();
    engine.Step(0.1);
    EXPECT_FALSE(config.app) << "the check answers on a later frame";
    engine.RunFor(0.5);
    // An ASSERT, because app is dereferenced just below and must not be empty there.
    ASSERT_EQ(config.app.has_value(), available);
    if (available) {
        EXPECT_EQ(config.app->name, engine::AnalyticsClient::Current().DefaultInstance().name);
    }
    // A refusal is logged once with its status, while Available leaves no such line.
    EXPECT_EQ(log.Count(engine::ToString(GetParam())), available ? 0 : 1);
}

TEST_P(AnalyticsConfigTest, AnAnswerAfterTheComponentIsGoneIsDropped) {
    engine::LogCapture log;
    AnalyticsConfig& config = Config();
    engine.Step(0.1);
    // Gone after 0.1 s, before the answer at 0.2 s; the wait below then runs past that moment.
    engine::Object::Destroy(&config.gameObject());
    engine.RunFor(0.5);
    EXPECT_EQ(log.Count("analytics"), 0);
}

INSTANTIATE_TEST_SUITE_P(AnalyticsConfig, AnalyticsConfigTest,
                         ::testing::Values(engine::DependencyStatus::Available,
                                           engine::DependencyStatus::UnavailableMissing,
                                           engine::DependencyStatus::UnavailableOther));

}  // namespace
