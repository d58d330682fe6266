/*
 * Update samples the inputs and settles the sprint state; FixedUpdate turns the latest of them
 * into the body's velocity on the physics step. Without a Rigidbody nothing moves.
 */
#include "platform/framework/MovementController.h"

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/input/InputMapper.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void MovementController::Awake() {
    body_ = GetComponent<Rigidbody>();
    if (body_) body_->SetFreezeRotation(true);
}

// Before the first frame, when the whole player tree exists.
void MovementController::Start() { look_ = GetComponentInChildren<LookController>(); }

void MovementController::Update() {
    inputX = glm::clamp(InputMapper::moveX(), -1.0f, 1.0f);
    inputY = glm::clamp(InputMapper::moveY(), -1.0f, 1.0f);
    prone = InputMapper::proneHold();
    UpdateSprint();
}

void MovementController::UpdateSprint() {
    // Letting go of the key clears the cancel, so a cancelled sprint needs a fresh press.
    if (!InputMapper::sprintHold()) cancelSprint = false;
    const bool sprinting = canRun && !cancelSprint && !prone && inputY > 0.0f && InputMapper::sprintHold();
    // Stamped only on the frame a sprint ends, so it must run before sprintActive is overwritten.
    if (sprintActive && !sprinting) sprintStopTime = Time::time();
    sprintActive = sprinting;
}

float MovementController::CurrentSpeed() const {
    const float speed = prone ? proneSpeed : (sprintActive ? sprintSpeed : walkSpeed);
    return speed * speedMult;
}

Vector3 MovementController::Heading() const {
    const float yaw = look_ ? look_->yaw : 0.0f;
    // Pitch is left out, so looking up or down does not slow the walk.
    return transform().rotation() * Rotation::Euler(0.0f, yaw, 0.0f) * Vector3(0, 0, 1);
}

void MovementController::FixedUpdate() {
    if (!body_) return;
    const Vector3 forward = Heading();
    const Vector3 right = glm::cross(Vector3(0, 1, 0), forward);
    Vector3 wish = right * inputX + forward * inputY;
    // Both axes at 1 give length 1.41, cut to 1 so diagonals are no faster; shorter input keeps
    // its partial speed.
    if (glm::length(wish) > 1.0f) wish = glm::normalize(wish);
    const Vector3 velocity = wish * CurrentSpeed();
    // The vertical speed is carried over, or each step would cancel gravity.
    body_->SetVelocity(Vector3(velocity.x, body_->velocity().y, velocity.z));
}

}  // namespace engine
