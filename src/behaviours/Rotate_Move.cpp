/*
 * Scales the turn and move rates by frame time and applies them in world space or in the object's
 * own axes.
 */
#include "behaviours/Rotate_Move.h"

#include "platform/core/Rotation.h"
#include "platform/core/Time.h"

void Rotate_Move::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Transform& self = transform();
    const engine::Vector3 move = engine::Vector3(MoveX, MoveY, MoveZ) * dt;
    if (World) {
        const engine::Vector3 turn = engine::Vector3(TurnX, TurnY, TurnZ) * dt;
        // Multiplying from the left turns about the world's axes; the other order would turn about
        // the object's own.
        self.SetRotation(engine::Rotation::Euler(turn) * self.rotation());
        self.SetPosition(self.position() + move);
    } else {
        // Only Z is scaled up here: a TurnZ of 0.9 gives 90 degrees per second.
        self.Rotate(engine::Vector3(TurnX * dt, TurnY * dt, TurnZ * kOwnAxisZScale * dt));
        // The direction is taken after the turn, so the move follows the new facing.
        self.SetPosition(self.position() + self.TransformDirection(move));
    }
}
