#pragma once
// MovementController: the player's capsule body walking, sprinting, crouching, going prone and
// jumping on the input mapper's movement axes and actions, along the look controller's heading.
// The body is a Rigidbody with frozen rotation on the same object; gravity keeps its vertical
// speed and brings a jump down. A jump leaves only from the ground. Crouching shortens the capsule
// from the top (the feet stay where they are), eases the view down and slows the walk; the player
// stands up again once the crouch is let go and nothing is overhead.

#include "platform/core/Component.h"

namespace engine {

class CapsuleCollider;
class LookController;
class Rigidbody;

class MovementController final : public Component {
public:
    float walkSpeed = 4.0f;
    float sprintSpeed = 7.0f;
    float crouchSpeed = 2.0f;
    float proneSpeed = 1.5f;
    float speedMult = 1.0f;       // movement speed multiplier (bullet time raises it)
    float jumpSpeed = 4.5f;       // upward speed a jump leaves the ground with (about 1 m high)
    float crouchHeight = 1.2f;    // the capsule's height while crouched
    float crouchViewDrop = 0.6f;  // how much lower the view is while crouched
    float viewEaseSpeed = 3.0f;   // metres a second the view moves down or up

    // This frame's inputs, -1 to 1: `inputX` strafes right, `inputY` walks forward.
    float inputX = 0.0f;
    float inputY = 0.0f;

    bool canRun = true;
    bool sprintActive = false;
    bool cancelSprint = false;  // ends a sprint until the sprint action is let go
    float sprintStopTime = -16.0f;
    bool crouched = false;
    bool prone = false;
    bool hideWeapon = false;
    bool holdingObject = false;
    bool holdingBreath = false;  // under water
    bool drowning = false;
    float playerHeightMod = 0.0f;  // added to reach distances (a taller or lower view)

    float CurrentSpeed() const;
    // Something lies under the feet, within a few centimetres.
    bool Grounded() const;

    void WriteState(StateSink& sink) const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    static constexpr float kGroundSkin = 0.1f;  // how far below the feet still counts as ground

    void UpdateSprint();
    void UpdateCrouch();
    void SetCrouched(bool crouch);
    bool HeadroomToStand() const;
    void EaseView();
    Vector3 Heading() const;
    // The layers the body stands on and bumps its head against: all but its own.
    int SolidLayers() const;

    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> capsule_;
    Ref<LookController> look_;
    float standingHeight_ = 0.0f;
    Vector3 standingCenter_{0.0f};
    float standingEye_ = 0.0f;  // the view's height over the body's centre when standing
    bool jumpAsked_ = false;    // a jump press waiting for the next physics step
};

}  // namespace engine
