/*
 * Fills in an objective line and a key line, then fades them with their plate and switches its own
 * object off. `Start` either hides the hint at once or sets the texts and records the kill count
 * and colours that `Update` and `SetOpacity` work from. The level's quota must be in
 * `Constants.totalEnemies` before `Start` runs, as the text is built only once.
 */
#include "screens/FirstLevelHint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyBindings.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"

namespace {

// Appended piece by piece: g++ 12 at -O3 misreads a chain of + as an overlapping copy.
void AppendKey(std::string& line, engine::InputAction action) {
    line += engine::KeyName(engine::InputSystem::Current().bindings().key(action));
}

void FadeText(const engine::Ref<engine::Text>& text, engine::Color color, float opacity) {
    if (!text) return;
    color.a *= opacity;
    text->color = color;
}

}  // namespace

bool FirstLevelHint::LevelCleared() {
    for (const MissionMode& mode : ModeTable::kModes) {
        // A missing count reads as 0; 0 and 1 both mean no clear, and 2 is the lowest count that
        // shows one.
        if (ProfileTotals::LevelCount(Keys::UnlockedLevelsM(mode.number)) > 1) return true;
    }
    return false;
}

std::string FirstLevelHint::KeysLine() {
    using engine::InputAction;
    // The walk keys are joined without a separator: keys named W, A, S and D give "WASD move".
    std::string line;
    for (const InputAction walk :
         {InputAction::MoveForward, InputAction::StrafeLeft, InputAction::MoveBack, InputAction::StrafeRight})
        AppendKey(line, walk);
    line += " move   ";
    AppendKey(line, InputAction::Fire);
    line += " fire   ";
    AppendKey(line, InputAction::Reload);
    line += " reload   ";
    AppendKey(line, InputAction::Grenade);
    line += " grenade   ";
    AppendKey(line, InputAction::PauseScreen);
    line += " pause";
    return line;
}

void FirstLevelHint::Start() {
    if (LevelCleared()) {
        gameObject().SetActive(false);
        return;
    }
    if (!plate) plate = GetComponent<engine::Image>();
    if (objective.empty()) {
        objective = "Kill ";
        objective += std::to_string(Constants.totalEnemies);
        objective += " soldiers";
    }
    if (objectiveText) objectiveText->text = objective;
    if (keysText) keysText->text = KeysLine();
    // The kills are compared with this count, not with zero, so earlier ones do not start the
    // fade.
    killsAtStart_ = Constants.enemiesKilled;
    // The starting colours are kept because each frame scales their alpha anew; scaling the
    // current alpha would compound the fade.
    plateColor_ = plate ? plate->color : engine::Color::black;
    objectiveColor_ = objectiveText ? objectiveText->color : engine::Color::white;
    keysColor_ = keysText ? keysText->color : engine::Color::white;
}

void FirstLevelHint::Update() {
    shownSeconds_ += engine::Time::deltaTime();
    // The fade's start can only move earlier. A first kill at 3 s sets it to 3, and later frames
    // keep the 3 although the counts still differ; a kill after 8 s changes nothing.
    if (Constants.enemiesKilled != killsAtStart_) fadeFrom_ = std::min(fadeFrom_, shownSeconds_);
    // Before the fade starts the quotient is negative and clamps to 0, giving full opacity; with
    // no kill, 8.25 s gives 0.75.
    const float opacity = 1.0f - std::clamp((shownSeconds_ - fadeFrom_) / kFadeSeconds, 0.0f, 1.0f);
    SetOpacity(opacity);
    if (opacity <= 0.0f) gameObject().SetActive(false);
}

void FirstLevelHint::SetOpacity(float opacity) {
    if (plate) {
        engine::Color color = plateColor_;
        color.a *= opacity;
        plate->color = color;
    }
    FadeText(objectiveText, objectiveColor_, opacity);
    FadeText(keysText, keysColor_, opacity);
}
