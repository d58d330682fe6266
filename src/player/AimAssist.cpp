/*
 * Nudges the look controller's yaw by a fixed step each frame until the pivot of the object under
 * the camera ray lies within a centimetre of the view's centre line.
 */
#include "player/AimAssist.h"

#include "platform/core/Transform.h"
#include "platform/framework/LookController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "profile/Constants.h"

namespace {

constexpr float kDeadBand = 0.01f;  // metres either side of the centre line

}  // namespace

void AimAssist::Start() {
    if (engine::Camera* camera = engine::Camera::main()) Cam = &camera->gameObject();
}

void AimAssist::Update() {
    if (Constants.aimAssist) AimTarget();
}

void AimAssist::AimTarget() {
    engine::LookController* look = engine::LookController::Instance.Get();
    if (!Cam || look == nullptr) return;
    const engine::Transform& view = Cam->transform();
    const auto hit = engine::Physics::Raycast(view.position(), view.forward(), engine::Physics::Infinity, layerMask,
                                              engine::QueryTriggerInteraction::Collide);
    if (!hit || !hit->collider) {
        look->autoAim = false;
        return;
    }
    look->autoAim = true;
    col = &hit->collider->gameObject();
    // Measured across the view, so the turn goes toward the centre whichever way the target faces.
    target = view.InverseTransformPoint(hit->point);
    origin = view.InverseTransformPoint(col->transform().position());
    // The hit point lies on the view's own axis, so target.x is about 0 and dx is the object's
    // sideways offset with its sign turned: a pivot at origin.x = -0.2 gives dx = 0.2, and yaw
    // drops by aimSpeed.
    const float dx = target.x - origin.x;
    if (dx >= kDeadBand)
        look->yaw -= aimSpeed;
    else if (dx <= -kDeadBand)
        look->yaw += aimSpeed;
}
