#pragma once
// CutsceneSkip: the opening cutscene's Skip button, kept on screen until the HUD returns, so the
// player always sees one or the other. While the opening plays it skips it; in level 1, once the
// opening has handed over to the player's body waking up, it skips the waking; once the view is
// gliding back it has nothing left to skip. It hides while a screen holds the game (the pause
// screen opened during the cutscene), so only that screen's buttons act.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AnimationHandler;

class CutsceneSkip final : public engine::Component {
public:
    engine::Ref<AnimationHandler> opening;  // the opening's events
    engine::Ref<AnimationHandler> waking;   // the third-person body's events (level 1)
    engine::Ref<engine::GameObject> button;

    // Bound to the button.
    void Skip();

    void Update() override;

private:
    bool hudHidden_ = false;  // the cutscene has taken the view from the HUD
};
