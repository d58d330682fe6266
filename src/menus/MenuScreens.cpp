#include "menus/MenuScreens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/log/Debug.h"

void MenuScreens::ReplaceTagged(std::string_view tag, std::string_view path) {
    if (engine::GameObject* screen = engine::GameObject::FindWithTag(tag)) engine::Object::Destroy(screen);
    engine::Resources::Instantiate(path);
}

// The headless platform has no browser: the link is logged for the player's record.
void MenuScreens::OpenLink(std::string_view url) { engine::Debug::Log("Opening link {}", url); }

float MenuScreens::BarFill(float percent, float fillRatio) {
    return std::lerp(0.0f, percent / 100.0f, std::clamp(fillRatio, 0.0f, 1.0f));
}
