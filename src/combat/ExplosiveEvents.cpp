/*
 * Asks the current engine for the hub on every call and keeps no reference of its own.
 */
#include "combat/ExplosiveEvents.h"

#include "platform/core/Engine.h"

ExplosiveEvents& ExplosiveEvents::Get() { return engine::Engine::Current().System<ExplosiveEvents>(); }
