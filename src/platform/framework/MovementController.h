#pragma once
// MovementController: the player's capsule body walking, sprinting and going prone on the
// input mapper's movement axes, along the look controller's heading. The body is a Rigidbody
// with frozen rotation on the same object; gravity keeps its vertical speed.

#include "platform/core/Component.h"

namespace engine {

class LookController;
class Rigidbody;

class MovementController final : public Component {
public:
    float walkSpeed = 4.0f;
    float sprintSpeed = 7.0f;
    float proneSpeed = 1.5f;
    float speedMult = 1.0f;  // movement speed multiplier (bullet time raises it)

    // This frame's inputs, -1 to 1: `inputX` strafes right, `inputY` walks forward.
    float inputX = 0.0f;
    float inputY = 0.0f;

    bool canRun = true;
    bool sprintActive = false;
    bool cancelSprint = false;  // ends a sprint until the sprint action is let go
    float sprintStopTime = -16.0f;
    bool prone = false;
    bool hideWeapon = false;
    bool holdingObject = false;
    bool holdingBreath = false;  // under water
    bool drowning = false;
    float playerHeightMod = 0.0f;  // added to reach distances (a taller or lower view)

    float CurrentSpeed() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void UpdateSprint();
    Vector3 Heading() const;

    Ref<Rigidbody> body_;
    Ref<LookController> look_;
};

}  // namespace engine
