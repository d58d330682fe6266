#include "monetisation/AnalyticsConfig.h"

#include "platform/core/Ref.h"
#include "platform/log/Debug.h"
#include "platform/services/AnalyticsClient.h"

void AnalyticsConfig::Start() {
    // The answer comes on a later frame: by then this component may be gone with its scene.
    engine::Ref<AnalyticsConfig> self = this;
    engine::AnalyticsClient::Current().CheckAndFixDependenciesAsync([self](engine::DependencyStatus status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

void AnalyticsConfig::OnDependenciesChecked(engine::DependencyStatus status) {
    if (status == engine::DependencyStatus::Available) {
        app = engine::AnalyticsClient::Current().DefaultInstance();
        return;
    }
    engine::Debug::LogError("Could not resolve all analytics dependencies: {}", engine::ToString(status));
}
