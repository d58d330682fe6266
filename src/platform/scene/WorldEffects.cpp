#include "platform/scene/WorldEffects.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace engine {

namespace {

// A surface's normal as a unit vector; straight up for one without a direction.
Vector3 UnitNormal(Vector3 direction) {
    const float length = glm::length(direction);
    return length > 1.0e-6f ? direction / length : Vector3(0.0f, 1.0f, 0.0f);
}

}  // namespace

WorldEffects& WorldEffects::Get() { return Engine::Current().System<WorldEffects>(); }

// What a scene left behind is not shown in the next one.
WorldEffects::WorldEffects() {
    SceneManager::sceneLoaded().AddListener([this] { Clear(); });
}

void WorldEffects::AddTracer(Vector3 from, Vector3 to) { tracers_.Add({from, to, Time::timeAsDouble()}); }

void WorldEffects::AddPuff(Vector3 position, Vector3 normal, PuffKind kind) {
    puffs_.Add({position, UnitNormal(normal), kind, Time::timeAsDouble()});
}

void WorldEffects::AddMark(Vector3 position, Vector3 normal) {
    marks_.Add({position, UnitNormal(normal), Time::timeAsDouble()});
}

void WorldEffects::AddBlast(Vector3 centre) { blasts_.Add({centre, Time::timeAsDouble()}); }

void WorldEffects::Clear() {
    tracers_.Clear();
    puffs_.Clear();
    marks_.Clear();
    blasts_.Clear();
}

}  // namespace engine
