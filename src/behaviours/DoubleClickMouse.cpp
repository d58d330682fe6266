/*
 * Counts clicks in Update and lets the first one start a coroutine that waits for a second until
 * the time window runs out. The two share clickCounter, and detectionAllowed keeps another
 * detection from starting meanwhile.
 */
#include "behaviours/DoubleClickMouse.h"

#include "platform/core/FunctionGuard.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "screens/HudMenuListener.h"

namespace {

// A finger lifted in this frame is one tap; a finger held down is not a click per frame.
bool TapEnded() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Ended) return true;
    }
    return false;
}

}  // namespace

void DoubleClickMouse::Start() {
    Reset();
    timeBetweenClicks = 0.2f;
}

void DoubleClickMouse::Update() {
    // One frame adds at most one click, so a tap that also shows up as a mouse release is not
    // counted twice.
    if (engine::Input::GetMouseButtonUp(0) || TapEnded()) ++clickCounter;
    if (clickCounter == 1 && detectionAllowed) {
        firstClickTime = engine::Time::time();
        StartCoroutine(Detection());
    }
}

void DoubleClickMouse::Reset() {
    clickCounter = 0;
    firstClickTime = 0.0f;
    detectionAllowed = true;
}

engine::Routine DoubleClickMouse::Detection() {
    detectionAllowed = false;
    // The guard resets the state however the coroutine ends, even when stopped halfway; otherwise
    // detectionAllowed would stay false and later clicks would start nothing.
    const engine::FunctionGuard detected([this] { Reset(); });
    while (engine::Time::time() < firstClickTime + timeBetweenClicks) {
        co_await engine::WaitForEndOfFrame();
        if (clickCounter == 2) {
            if (HudMenuListener* hud = HudMenuListener::Instance.Get()) {
                StartCoroutine(hud->ShowDialogue("DOUBLE CLICKED !!!"));
            }
            break;
        }
    }
}
