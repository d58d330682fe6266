/*
 * Keeps a sky chosen with Set through the next sceneLoaded notification, then clears the flag, so
 * a later load without Set restores the default.
 */
#include "platform/scene/Atmosphere.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace engine {

Atmosphere::Atmosphere() {
    SceneManager::sceneLoaded().AddListener([this] {
        if (!setInThisLoad_) sky_ = Sky{};
        setInThisLoad_ = false;
    });
}

Atmosphere& Atmosphere::Current() { return Engine::Current().System<Atmosphere>(); }

void Atmosphere::Set(const Sky& sky) {
    sky_ = sky;
    setInThisLoad_ = true;
}

}  // namespace engine
