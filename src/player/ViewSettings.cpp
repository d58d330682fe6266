#include "player/ViewSettings.h"

#include "platform/framework/LookController.h"
#include "platform/scene/Camera.h"
#include "profile/ProfileKeys.h"
#include "profile/StoredSetting.h"

namespace {

void ApplyView(engine::LookController& look) {
    look.invertY = ViewSettings::StoredInvertY();
    if (auto* camera = look.GetComponentInChildren<engine::Camera>(true)) {
        camera->fieldOfView = ViewSettings::StoredFieldOfView();
    }
}

}  // namespace

bool ViewSettings::StoredInvertY() { return StoredSetting::Switch(Keys::SettingsInvertY, false); }

float ViewSettings::StoredFieldOfView() {
    return StoredSetting::Float(Keys::SettingsFieldOfView, kDefaultFieldOfView, kMinFieldOfView, kMaxFieldOfView);
}

void ViewSettings::ApplyToPlayer() {
    if (engine::LookController* look = engine::LookController::Instance.Get()) ApplyView(*look);
}

void ViewSettings::Start() {
    if (auto* look = GetComponent<engine::LookController>()) ApplyView(*look);
}
