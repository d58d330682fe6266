/*
 * Keeps its own copy of the angles after Start, so rotations set elsewhere are overwritten each
 * frame.
 */
#include "behaviours/Rotate.h"

#include "platform/core/Time.h"

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
    angle.y += kDegreesPerSecond * engine::Time::deltaTime();
    transform().SetEulerAngles(angle);
}
