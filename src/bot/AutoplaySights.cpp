#include "bot/AutoplaySights.h"

#include "platform/core/Time.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "player/FPSPlayer.h"

namespace {

constexpr float kRaiseRange = 12.0f;  // metres: farther, the sights go up
constexpr float kLowerRange = 8.0f;   // nearer, they come down
constexpr double kTapGap = 0.5;       // seconds of game time between taps

}  // namespace

void AutoplaySights::Aim(FPSPlayer& player, float range) {
    const engine::SightsController* sights = player.SightsControllerComponent.Get();
    const engine::WeaponUnit* held = player.WeaponUnitComponent();
    if (sights == nullptr) return;
    const bool canAim = held != nullptr && held->canZoom && !held->zoomIsBlock;
    bool want = player.zoomed || holding_;
    if (!canAim || range < kLowerRange) want = false;
    if (canAim && range > kRaiseRange) want = true;

    engine::InputSystem& input = engine::InputSystem::Current();
    if (sights->zoomMode == engine::SightsController::ZoomMode::Hold) {
        if (want == holding_) return;
        holding_ = want;
        if (want)
            input.PressAction(engine::InputAction::Zoom);
        else
            input.ReleaseAction(engine::InputAction::Zoom);
        return;
    }
    if (holding_) {
        input.ReleaseAction(engine::InputAction::Zoom);
        holding_ = false;
    }
    const double now = engine::Time::timeAsDouble();
    if (want == player.zoomed || now < nextTapTime_) return;
    input.TapAction(engine::InputAction::Zoom);
    nextTapTime_ = now + kTapGap;
}
