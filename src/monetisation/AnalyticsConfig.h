#pragma once
// AnalyticsConfig: starts the analytics client. Before its first frame it asks the client to
// check its dependencies; once they are available it keeps the client's application handle.
// Events are logged whether or not the check has finished.

#include <optional>

#include "platform/core/Component.h"
#include "platform/services/AnalyticsApp.h"
#include "platform/services/DependencyStatus.h"

class AnalyticsConfig : public engine::Component {
public:
    void Start() override;

    // The client's default application handle; empty until the check succeeds.
    std::optional<engine::AnalyticsApp> app;

private:
    void OnDependenciesChecked(engine::DependencyStatus status);
};
