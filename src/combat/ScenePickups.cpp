/*
 * Tagged points are appended to those already listed, and each draw removes one entry, so a point
 * listed twice can be drawn twice.
 */
#include "combat/ScenePickups.h"

#include "platform/core/Random.h"

void ScenePickups::Start() {
    for (engine::GameObject* point : engine::GameObject::FindGameObjectsWithTag(kPointTag))
        pickupsPoints.push_back(point);
    std::erase_if(pickupsPoints, [](const engine::Ref<engine::GameObject>& point) { return !point; });
    for (const engine::Template& pickup : pickups) {
        if (pickupsPoints.empty()) return;
        const int index = engine::Random::Range(0, static_cast<int>(pickupsPoints.size()));
        const auto chosen = pickupsPoints.begin() + index;
        const engine::Transform& point = (*chosen)->transform();
        Instantiate(pickup, point.position(), point.rotation());
        // Erasing invalidates the chosen iterator, so it comes after the last use.
        pickupsPoints.erase(chosen);
    }
}
