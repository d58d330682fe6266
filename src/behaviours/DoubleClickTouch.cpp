/*
 * Counts taps in Update alone: the first opens a time window, a second inside it toggles the zoom,
 * and a lapsed window clears the count.
 */
#include "behaviours/DoubleClickTouch.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"

void DoubleClickTouch::Start() { TapCount = 0; }

void DoubleClickTouch::Update() {
    const float now = engine::Time::time();
    if (engine::Input::touchCount() == 1) {
        if (engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) ++TapCount;
        if (TapCount == 2 && now <= NewTime) {
            if (HudMenuListener* hud = HudMenuListener::Instance.Get()) {
                StartCoroutine(hud->ShowDialogue("DOUBLE CLICKED !!!"));
            }
            if (player) player->zoomed = !player->zoomed;
            TapCount = 0;
        } else if (TapCount == 1) {
            // Runs in each single-touch frame while the count is 1, so a held second press keeps
            // moving the end: at 2.0 it becomes 2.3.
            NewTime = now + MaxDubbleTapTime;
        }
    }
    if (now > NewTime) TapCount = 0;
}
