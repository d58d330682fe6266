/*
 * Moves the object up on every frame while a countdown runs; once that drops below zero, the text
 * fades and the object is destroyed.
 */
#include "behaviours/random_text.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

void random_text::Start() {
    disp_time = 1.0f;
    if (auto* text = GetComponent<engine::Text>()) text->fontSize = engine::Random::Range(50, 90);
}

void random_text::Update() {
    const float dt = engine::Time::deltaTime();
    transform().SetPosition(transform().position() + engine::Vector3(0.0f, kRiseSpeed * dt, 0.0f));
    disp_time -= dt;
    if (disp_time >= 0.0f) return;
    // From full alpha at 3 per second, the fade lasts about a third of a second.
    my_color.a -= kFadeSpeed * dt;
    if (auto* text = GetComponent<engine::Text>()) text->color = my_color;
    if (my_color.a < 0.0f) engine::Object::Destroy(&gameObject());
}
