#pragma once
// kill_detection: the scene's kill-streak announcer. Each death of a tactical enemy is reported
// to it; a second kill within 2 seconds of a streak's first shows "Double kill" (and takes a
// second off the window left for the third), every further one inside the window shows
// "tripple kill". An announcement is blanked 0.5 s of real time later, also while the game is
// frozen. Without a text it keeps counting and shows nothing.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

class kill_detection final : public engine::Component {
public:
    static constexpr float kStreakSeconds = 2.0f;
    static constexpr float kDoubleKillPenalty = 1.0f;  // added to the streak clock by a double kill
    static constexpr float kShownSeconds = 0.5f;       // of real time

    // The announcer of the loaded scene.
    static inline engine::Ref<kill_detection> instance;

    engine::Ref<engine::Text> my_text;
    float current_time = 0.0f;  // game seconds since the streak's first kill
    int kill_counter = 0;       // kills of the streak, at most 2

    void OnEnable() override;
    void Update() override;
    void detect_kill_please();

private:
    void Show(const char* announcement);
    engine::Routine ClearText();
};
