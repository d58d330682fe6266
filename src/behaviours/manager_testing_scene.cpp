/*
 * Polls the key each frame and, on the frame it goes down, clones the template at the spawn point
 * and writes a random value into the clone's text.
 */
#include "behaviours/manager_testing_scene.h"

#include <fmt/format.h>

#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

void manager_testing_scene::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space) || !pos) return;
    // Without a parent object the clone is made with a null parent.
    engine::Transform* parent = parent_ ? &parent_->transform() : nullptr;
    engine::GameObject* number =
        engine::Object::Instantiate(text_, pos->transform().position(), engine::Quaternion(1, 0, 0, 0), parent);
    if (!number) return;
    const int value = engine::Random::Range(25, 50);
    if (auto* text = number->GetComponent<engine::Text>()) text->text = fmt::format(" {}", value);
}
