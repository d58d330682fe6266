/*
 * Enables the target collider on any entry, and never disables it again.
 */
#include "behaviours/EdgeClimbTriggerActivate.h"

void EdgeClimbTriggerActivate::OnTriggerEnter(engine::Collider& /*other*/) {
    if (triggerToActivate) triggerToActivate->SetEnabled(true);
}
