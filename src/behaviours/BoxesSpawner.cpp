/*
 * Creates the boxes once at start, each with its own random place, tint and size, and then only
 * watches for the R key.
 */
#include "behaviours/BoxesSpawner.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/scene/MeshRenderer.h"

namespace {

// A point spread evenly over the disc of `radius` in the X-Y plane.
engine::Vector3 PointInDisc(float radius) {
    const float turn = engine::Random::Range(0.0f, 2.0f * glm::pi<float>());
    // The square root keeps the spread even by area: a draw of 0.25 gives half the radius, and
    // that inner disc holds a quarter of the area. Without it the boxes would crowd the centre.
    const float reach = radius * std::sqrt(engine::Random::value());
    return {reach * std::cos(turn), reach * std::sin(turn), 0.0f};
}

}  // namespace

void BoxesSpawner::Start() {
    for (int i = 0; i < num; ++i) {
        const engine::Vector3 at = PointInDisc(kRadius);
        engine::GameObject* box = engine::Object::Instantiate(boxTemplate, at, engine::Quaternion(1, 0, 0, 0));
        if (!box) continue;
        if (!colors.empty()) {
            // The range has to leave out its upper bound, as colors.size() is not a valid index.
            // An empty list keeps the template's own colour.
            const int tint = engine::Random::Range(0, static_cast<int>(colors.size()));
            if (auto* renderer = box->GetComponent<engine::MeshRenderer>()) {
                renderer->material.color = colors[static_cast<std::size_t>(tint)];
            }
        }
        const float size = engine::Random::Range(minSize, maxSize);
        box->transform().SetLocalScale(engine::Vector3(size));
    }
}

void BoxesSpawner::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) engine::SceneManager::LoadScene(0);
}
