/*
 * Reads the stored view settings and writes them to a look controller and the camera beneath it.
 * Start does this for the controller on its own object, ApplyToPlayer for the running instance,
 * and both go through ApplyView.
 */
#include "player/ViewSettings.h"

#include "platform/framework/LookController.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Camera.h"
#include "player/SightsView.h"
#include "profile/ProfileKeys.h"
#include "profile/StoredSetting.h"

namespace {

void ApplyView(engine::LookController& look) {
    look.invertY = ViewSettings::StoredInvertY();
    if (auto* camera = look.GetComponentInChildren<engine::Camera>(true)) {
        camera->fieldOfView = ViewSettings::StoredFieldOfView();
        // SightsView rewrites the camera's field of view from its base every LateUpdate, so the
        // camera value alone would be overwritten.
        if (auto* sights = camera->GetComponent<SightsView>()) sights->baseFieldOfView = camera->fieldOfView;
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

// Only a player who stored a view setting has a view other than the framework's.
void ViewSettings::Start() {
    const engine::PreferenceStore& prefs = engine::Prefs();
    // One stored key is enough to apply both settings.
    if (!prefs.HasKey(Keys::SettingsInvertY) && !prefs.HasKey(Keys::SettingsFieldOfView)) return;
    if (auto* look = GetComponent<engine::LookController>()) ApplyView(*look);
}
