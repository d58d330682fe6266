#pragma once
// SightsSensitivity: beside the framework's sights controller, it hands the run's look
// sensitivity to the look controller every frame in which the game's time runs (a frozen pause
// screen's tiny time scale included), so a slider change reaches the view on the next frame.
// While the player aims down sights with a weapon whose zoom is not a block, the sensitivity
// in use is scaled by that weapon's zoom factor.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {
class LookController;
class SightsController;
}  // namespace engine

class FPSPlayer;

class SightsSensitivity final : public engine::Component {
public:
    engine::Ref<engine::LookController> look;
    engine::Ref<engine::SightsController> sights;
    engine::Ref<FPSPlayer> player;

    void Start() override;
    void Update() override;
};
