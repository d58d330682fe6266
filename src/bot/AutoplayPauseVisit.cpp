#include "bot/AutoplayPauseVisit.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "screens/HudMenuListener.h"

namespace {

// The first interactable button or slider called `name` under `root` that is shown.
template <typename T>
T* Shown(engine::GameObject& root, std::string_view name) {
    for (T* control : root.GetComponentsInChildren<T>()) {
        if (control->gameObject().name() == name && control->IsInteractable()) return control;
    }
    return nullptr;
}

}  // namespace

bool AutoplayPauseVisit::Step() {
    HudMenuListener* hud = HudMenuListener::Instance.Get();
    if (!hud) return false;
    if (hud != level_.Get()) {  // a new level, or the same one loaded again
        level_ = hud;
        stage_ = Stage::Waiting;
    }
    switch (stage_) {
        case Stage::Waiting:
            if (engine::Time::timeSinceLevelLoad() < kAfterSeconds || !Press("BtnPause")) return false;
            stage_ = Stage::Opening;
            return true;
        case Stage::Opening:
            // The screen opens in the frame after it was made.
            screen_ = engine::GameObject::Find("LevelPauseMenu");
            stage_ = screen_ ? Stage::SwitchOff : Stage::Done;
            return true;
        case Stage::SwitchOff:
        case Stage::SwitchOn:
            // Whichever of the two buttons is shown flips the switch; each step is taken once.
            if (!Press("AutoShootOn")) Press("AutoShootOff");
            stage_ = stage_ == Stage::SwitchOff ? Stage::SwitchOn : Stage::Slide;
            return true;
        case Stage::Slide:
            if (engine::Slider* slider = screen_ ? Shown<engine::Slider>(*screen_, "SensitivitySlider") : nullptr) {
                slider->Slide(kSensitivity);
            }
            stage_ = Stage::Resume;
            return true;
        case Stage::Resume:
            Press("BtnResume");
            stage_ = Stage::Done;
            return true;
        case Stage::Done:
            return false;
    }
    return false;
}

bool AutoplayPauseVisit::Press(std::string_view button) {
    engine::GameObject* root = stage_ == Stage::Waiting ? &level_->gameObject() : screen_.Get();
    if (!root || !root->activeInHierarchy()) return false;
    engine::Button* found = Shown<engine::Button>(*root, button);
    return found && found->gameObject().activeInHierarchy() && found->Click();
}
