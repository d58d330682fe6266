/*
 * Turns named messages into a walking flag that Update reads to move the object along its forward
 * axis. OnMessage returns false for names it does not handle.
 */
#include "behaviours/Movement.h"

#include "platform/core/Time.h"

void Movement::StopMove() {
    move = false;
    // Stops one to seven only count; the eighth restarts the count and flips the sign. The object
    // then moves against its forward axis without being turned.
    if (++stomps == kStompsPerLeg) {
        stomps = 0;
        direction = -direction;
    }
}

bool Movement::OnMessage(std::string_view name, const std::any& /*argument*/) {
    if (name == "Move") {
        Move();
    } else if (name == "StopMove") {
        StopMove();
    } else {
        return false;
    }
    return true;
}

void Movement::Update() {
    if (!move) return;
    const float step = kSpeed * static_cast<float>(direction) * engine::Time::deltaTime();
    transform().SetPosition(transform().position() + transform().forward() * step);
}
