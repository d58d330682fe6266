/*
 * Each LateUpdate passes the player's aim state to the weapon figure, then turns the figure's
 * blend into the camera's field of view and the scope's alpha.
 */
#include "player/SightsView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/framework/WeaponFigure.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/scene/Camera.h"
#include "player/FPSPlayer.h"

void SightsView::Awake() {
    camera_ = GetComponent<engine::Camera>();
    if (camera_) baseFieldOfView = camera_->fieldOfView;
}

void SightsView::Start() {
    figure_ = GetComponentInChildren<engine::WeaponFigure>(true);
    player_ = GetComponentInParent<FPSPlayer>();
}

void SightsView::LateUpdate() {
    if (!camera_ || !figure_ || !player_) return;
    const engine::WeaponUnit* held = player_->WeaponUnitComponent();
    figure_->aimed = player_->zoomed && held != nullptr && !held->zoomIsBlock;
    const float zoom = held != nullptr ? std::clamp(held->zoomSensitivity, kLeastZoom, 1.0f) : 1.0f;
    // Working from the base each frame keeps the narrowing from accumulating. Base 60, zoom 0.5
    // and blend 0.5 give 60 * 0.75 = 45.
    camera_->fieldOfView = baseFieldOfView * (1.0f + (zoom - 1.0f) * figure_->aimBlend());
    if (scope) scope->color.a = figure_->scopeShown() ? 1.0f : 0.0f;
}
