#pragma once
// FirstLevelHint: a short hint on the HUD for a player who has not cleared a level yet: the
// objective ("Kill 6 soldiers" from the level's quota, or the text the scene gives, as survival's
// "Survive the waves") over the keys that play it. It fades out after a few seconds of play, or
// at once after the first kill, and never shows once the stored progress holds a cleared level.
// Its seconds count only while it is shown, so a cutscene that hides the HUD does not use them.

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class FirstLevelHint final : public engine::Component {
public:
    static constexpr float kShownSeconds = 8.0f;
    static constexpr float kFadeSeconds = 1.0f;

    engine::Ref<engine::Image> plate;  // found on the same object when not set
    engine::Ref<engine::Text> objectiveText;
    engine::Ref<engine::Text> keysText;
    std::string objective;  // shown as it is; empty: the level's kill quota

    // Whether the stored progress of any mode has a level unlocked past the first by a clear.
    static bool LevelCleared();
    // The keys of moving, firing, reloading, the grenade and the pause screen, as bound now.
    static std::string KeysLine();

    void Start() override;
    void Update() override;

private:
    void SetOpacity(float opacity);

    float shownSeconds_ = 0.0f;
    float fadeFrom_ = kShownSeconds;
    int killsAtStart_ = 0;
    engine::Color plateColor_;
    engine::Color objectiveColor_;
    engine::Color keysColor_;
};
