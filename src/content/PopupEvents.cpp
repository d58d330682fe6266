/*
 * Looks up the popup hub in the current engine on every call.
 */
#include "content/PopupEvents.h"

#include "platform/core/Engine.h"

PopupEvents& PopupEvents::Get() { return engine::Engine::Current().System<PopupEvents>(); }
