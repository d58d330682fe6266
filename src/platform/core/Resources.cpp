/*
 * Keeps templates by path in the current Engine's Resources and builds them through
 * Object::Instantiate.
 */
#include "platform/core/Resources.h"

#include "platform/core/Engine.h"

namespace engine {

void Resources::Register(std::string path, Template::Builder builder) {
    auto& templates = Engine::Current().resources_.templates_;
    Template entry(path, std::move(builder));
    // Registering a path again assigns over the stored template, so a reference that Load returned
    // earlier now shows the new one.
    templates.insert_or_assign(std::move(path), std::move(entry));
}

const Template& Resources::Load(std::string_view path) {
    // Shared by every miss, so the reference returned stays valid after the call.
    static const Template kNone;
    const auto& templates = Engine::Current().resources_.templates_;
    const auto found = templates.find(path);
    return found == templates.end() ? kNone : found->second;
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
