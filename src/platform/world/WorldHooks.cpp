/*
 * Fetches the hooks from whichever engine is current, keeping no copy.
 */
#include "platform/world/WorldHooks.h"

#include "platform/core/Engine.h"

namespace engine {

WorldHooks& WorldHooks::Get() { return Engine::Current().System<WorldHooks>(); }

}  // namespace engine
