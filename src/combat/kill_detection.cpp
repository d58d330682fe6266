/*
 * Times a streak with one clock that Update advances and detect_kill_please reads and resets;
 * announcements go through Show, which starts the coroutine that blanks them.
 */
#include "combat/kill_detection.h"

#include "platform/core/Time.h"

void kill_detection::OnEnable() { instance = this; }

void kill_detection::Update() { current_time += engine::Time::deltaTime(); }

void kill_detection::detect_kill_please() {
    if (current_time >= kStreakSeconds) {
        current_time = 0.0f;
        kill_counter = 1;
    } else if (kill_counter == 1) {
        kill_counter = 2;
        // A second kill at 0.6 s moves the clock to 1.6, leaving 0.4 s for the next.
        current_time += kDoubleKillPenalty;
        Show("Double kill");
    } else if (kill_counter == 2) {
        Show("tripple kill");
    } else {
        ++kill_counter;
    }
}

void kill_detection::Show(const char* announcement) {
    if (my_text) my_text->text = announcement;
    StartCoroutine(ClearText(), "ClearText");
}

engine::Routine kill_detection::ClearText() {
    co_await engine::WaitForSecondsRealtime(kShownSeconds);
    if (my_text) my_text->text.assign(1, ' ');  // a blank that keeps the label's line
}
