/*
 * Compares the stored press and release times every frame and logs when they lie far enough apart.
 */
#include "behaviours/LongClick.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"

void LongClick::Update() {
    if (engine::Input::GetMouseButtonDown(0)) startTime = engine::Time::time();
    if (engine::Input::GetMouseButtonUp(0)) endTime = engine::Time::time();
    // During a new press endTime is still the older release, so the difference stays negative
    // until the button comes up. Zeroing both afterwards keeps one press from being logged again.
    if (endTime - startTime > kLongPressSeconds) {
        engine::Debug::Log("Long Pressed  ");
        startTime = 0.0f;
        endTime = 0.0f;
    }
}
