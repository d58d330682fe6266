/*
 * Keeps templates by path in the current engine's sorted map; Instantiate looks a path up through
 * Load and hands the result to Object::Instantiate.
 */
#include "platform/core/Resources.h"

#include "platform/core/Engine.h"

namespace engine {

void Resources::Register(std::string_view path, Template::Builder builder) {
    auto& templates = Engine::Current().resources_.templates_;
    // Registering a path again replaces its template in place, so references from Load stay valid
    // but show the new one.
    templates.insert_or_assign(std::string(path), Template(std::string(path), std::move(builder)));
}

const Template& Resources::Load(std::string_view path) {
    // Static because a miss returns a reference that must outlive the call.
    static const Template kNone;
    const auto& templates = Engine::Current().resources_.templates_;
    const auto found = templates.find(path);
    return found == templates.end() ? kNone : found->second;
}

std::vector<std::string> Resources::PathsUnder(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, found] : Engine::Current().resources_.templates_) {
        if (std::string_view(path).starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    const Template& found = Load(path);
    if (!found) {
        Debug::LogError("Resources: no template at '{}'", path);
        return nullptr;
    }
    return Object::Instantiate(found, parent);
}

}  // namespace engine
