/*
 * Start copies whatever the shared Constants value holds by then; without a look controller on the
 * object, only Awake's write happens.
 */
#include "player/LookSensitivity.h"

#include "platform/framework/LookController.h"
#include "profile/Constants.h"

void LookSensitivity::Awake() { Constants.sensitivity = kLevelStartSensitivity; }

void LookSensitivity::Start() {
    auto* look = GetComponent<engine::LookController>();
    if (look == nullptr) return;
    look->baseSensitivity = Constants.sensitivity;
    look->sensitivity = Constants.sensitivity;
}
