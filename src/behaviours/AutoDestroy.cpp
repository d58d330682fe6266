/*
 * Reads destroyTime once, at start, so it must be set before then.
 */
#include "behaviours/AutoDestroy.h"

void AutoDestroy::Start() { engine::Object::Destroy(&gameObject(), destroyTime); }
