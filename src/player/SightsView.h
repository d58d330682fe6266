#pragma once
// SightsView: what aiming down sights does to the view. While the player aims with a weapon whose
// zoom is not a block, the weapon figure moves the weapon to the centre, and the camera's field of
// view narrows with it to the base times the weapon's zoom factor (its zoom sensitivity, so the
// look's speed on screen stays the same); lowering the sights widens it again. A sniper rifle's
// raised sights show the scope overlay in place of its model. The base is the settings' field of
// view (ViewSettings keeps it here). It sits on the main camera.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace engine {
class Camera;
class WeaponFigure;
}  // namespace engine

class FPSPlayer;

class SightsView final : public engine::Component {
public:
    static constexpr float kLeastZoom = 0.1f;  // a zoom factor below it narrows no further

    float baseFieldOfView = 60.0f;
    engine::Ref<engine::Image> scope;  // the scope overlay, shown by its alpha

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::WeaponFigure> figure_;
    engine::Ref<FPSPlayer> player_;
};
