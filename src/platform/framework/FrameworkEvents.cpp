/*
 * Finds the hub through the current engine, so listeners stay per engine.
 */
#include "platform/framework/FrameworkEvents.h"

#include "platform/core/Engine.h"

namespace engine {

FrameworkEvents& FrameworkEvents::Get() { return Engine::Current().System<FrameworkEvents>(); }

}  // namespace engine
