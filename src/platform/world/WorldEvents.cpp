/*
 * Looks the hub up in the current engine on each call, caching nothing.
 */
#include "platform/world/WorldEvents.h"

#include "platform/core/Engine.h"

namespace engine {

WorldEvents& WorldEvents::Get() { return Engine::Current().System<WorldEvents>(); }

}  // namespace engine
