/*
 * Finds the hooks through the current engine, not a global.
 */
#include "platform/framework/FrameworkHooks.h"

#include "platform/core/Engine.h"

namespace engine {

FrameworkHooks& FrameworkHooks::Get() { return Engine::Current().System<FrameworkHooks>(); }

}  // namespace engine
