/*
 * Resolves the hub through the current engine on each call.
 */
#include "combat/PickupEvents.h"

#include "platform/core/Engine.h"

PickupEvents& PickupEvents::Get() { return engine::Engine::Current().System<PickupEvents>(); }
