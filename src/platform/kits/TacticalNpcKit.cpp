/*
 * Fetches the kit from the current engine on each call, caching nothing.
 */
#include "platform/kits/TacticalNpcKit.h"

#include "platform/core/Engine.h"

namespace engine {

TacticalNpcKit& TacticalNpcKit::Get() { return Engine::Current().System<TacticalNpcKit>(); }

}  // namespace engine
