/*
 * Samples the input mapper once a frame in Update and turns the result into a body velocity in
 * FixedUpdate, which may run several times or not at all between two frames. The inputs, stance,
 * sprint state and pending jump are kept as fields to carry them from one to the other. Awake
 * records the capsule's standing size and Start the view's standing height; crouching, the
 * headroom and ground rays and the view easing all measure from those stored values.
 */
#include "platform/framework/MovementController.h"
#include "platform/core/StateSink.h"

#include <utility>

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void MovementController::Awake() {
    body_ = GetComponent<Rigidbody>();
    if (body_) body_->SetFreezeRotation(true);
    capsule_ = GetComponent<CapsuleCollider>();
    if (capsule_) {
        standingHeight_ = capsule_->height();
        standingCenter_ = capsule_->center();
    }
}

// Before the first frame, when the whole player tree exists.
void MovementController::Start() {
    look_ = GetComponentInChildren<LookController>();
    if (look_) standingEye_ = look_->transform().localPosition().y;
}

void MovementController::Update() {
    inputX = glm::clamp(InputMapper::moveX(), -1.0f, 1.0f);
    inputY = glm::clamp(InputMapper::moveY(), -1.0f, 1.0f);
    prone = InputMapper::proneHold();
    if (InputMapper::jumpPress()) jumpAsked_ = true;
    // Crouch is settled before sprint because UpdateSprint reads `crouched`: a crouch begun in
    // this frame ends the sprint in the same frame.
    UpdateCrouch();
    UpdateSprint();
    EaseView();
}

void MovementController::UpdateSprint() {
    // While the sprint action stays held, a set cancelSprint keeps blocking it; only letting go
    // clears the block.
    if (!InputMapper::sprintHold()) cancelSprint = false;
    const bool sprinting = canRun && !cancelSprint && !prone && !crouched && inputY > 0.0f && InputMapper::sprintHold();
    if (sprintActive && !sprinting) sprintStopTime = Time::time();
    sprintActive = sprinting;
}

void MovementController::UpdateCrouch() {
    const bool wanted = InputMapper::crouchHold();
    if (wanted == crouched || (!wanted && !HeadroomToStand())) return;
    SetCrouched(wanted);
}

// The capsule keeps its bottom where it was: it loses or regains height at the top.
void MovementController::SetCrouched(bool crouch) {
    crouched = crouch;
    if (!capsule_) return;
    const float height = crouch ? glm::min(crouchHeight, standingHeight_) : standingHeight_;
    capsule_->SetHeight(height);
    // The centre drops by half the lost height. Standing 1.8 and crouched 1.2 move it down 0.3, so
    // the bottom stays 0.9 below the standing centre (0.3 + 0.6).
    capsule_->SetCenter(standingCenter_ - Vector3(0.0f, (standingHeight_ - height) / 2.0f, 0.0f));
}

bool MovementController::HeadroomToStand() const {
    // Cast from the standing centre, not the lowered one, so the ray ends where the top of the
    // standing capsule would be.
    const Vector3 centre = transform().TransformPoint(standingCenter_);
    const float top = standingHeight_ / 2.0f;
    return !Physics::Raycast(centre, transform().up(), top, SolidLayers(), QueryTriggerInteraction::Ignore);
}

void MovementController::EaseView() {
    if (!look_) return;
    Transform& view = look_->transform();
    Vector3 eye = view.localPosition();
    const float target = standingEye_ - (crouched ? crouchViewDrop : 0.0f);
    if (eye.y == target) return;
    const float step = viewEaseSpeed * Time::deltaTime();
    // min and max land exactly on the target, which lets the equality test above end the easing.
    // With the defaults the 0.6 drop takes 0.2 s.
    eye.y = eye.y < target ? glm::min(eye.y + step, target) : glm::max(eye.y - step, target);
    view.SetLocalPosition(eye);
}

float MovementController::CurrentSpeed() const {
    float speed = walkSpeed;
    if (prone) {
        speed = proneSpeed;
    } else if (crouched) {
        speed = crouchSpeed;
    } else if (sprintActive) {
        speed = sprintSpeed;
    }
    return speed * speedMult;
}

int MovementController::SolidLayers() const { return Physics::DefaultRaycastLayers & ~(1 << gameObject().layer()); }

// A ray from the standing capsule's centre down past its feet; it starts inside the body, which it
// therefore does not meet.
bool MovementController::Grounded() const {
    const Vector3 centre = transform().TransformPoint(standingCenter_);
    const float feet = standingHeight_ > 0.0f ? standingHeight_ / 2.0f : 0.0f;
    return Physics::Raycast(centre, -transform().up(), feet + kGroundSkin, SolidLayers(),
                            QueryTriggerInteraction::Ignore)
        .has_value();
}

Vector3 MovementController::Heading() const {
    const float yaw = look_ ? look_->yaw : 0.0f;
    // Pitch is left out, so looking up or down does not shorten the step over the ground.
    return transform().rotation() * Rotation::Euler(0.0f, yaw, 0.0f) * Vector3(0, 0, 1);
}

void MovementController::FixedUpdate() {
    if (!body_) return;
    const Vector3 forward = Heading();
    const Vector3 right = glm::cross(Vector3(0, 1, 0), forward);
    Vector3 wish = right * inputX + forward * inputY;
    // Full diagonal input has length 1.41 and is cut to 1; a shorter wish keeps its length, so a
    // half-pushed stick walks at half speed.
    if (glm::length(wish) > 1.0f) wish = glm::normalize(wish);
    const Vector3 velocity = wish * CurrentSpeed();
    float rise = body_->velocity().y;
    // The exchange stands first so that the step uses up the request even when prone or airborne;
    // a press in mid-air is not saved for the landing.
    if (std::exchange(jumpAsked_, false) && !prone && Grounded()) rise = jumpSpeed;
    body_->SetVelocity(Vector3(velocity.x, rise, velocity.z));
}

void MovementController::WriteState(StateSink& sink) const {
    sink.Field("input", Vector3(inputX, inputY, 0.0f));
    sink.Field("sprintActive", sprintActive ? 1.0 : 0.0);
    sink.Field("crouched", crouched ? 1.0 : 0.0);
    sink.Field("prone", prone ? 1.0 : 0.0);
    sink.Field("jumpAsked", jumpAsked_ ? 1.0 : 0.0);
}

}  // namespace engine
