/*
 * Ties an object's registry id to its lifetime, and hands destruction and keeping across loads to
 * the current Engine. Instantiate runs a template's builder inside an Engine::BuildScope, then
 * parents the root and, in the longer overload, places it.
 */
#include "platform/core/Object.h"

#include "platform/core/Engine.h"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), id_(ObjectRegistry::Add(this)) {}

// Runs after the derived destructors, so handles still resolve to the object while those are
// running.
Object::~Object() { ObjectRegistry::Remove(id_); }

void Object::Destroy(Object* object, float delay) {
    if (object) Engine::Current().RequestDestroy(*object, delay);
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().KeepAcrossLoads(*object);
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the template '{}' is empty", original.name());
        return nullptr;
    }
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = original.builder_();
    if (!root) {
        Debug::LogError("Instantiate: the template '{}' built nothing", original.name());
        return nullptr;
    }
    if (parent) root->transform().SetParent(parent, false);
    return root;
}

GameObject* Object::Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original) return Instantiate(original, parent);
    // Encloses the scope opened by the inner call, so the root is placed before the outermost one
    // closes.
    Engine::BuildScope scope(Engine::Current());
    GameObject* root = Instantiate(original, parent);
    if (root) root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

}  // namespace engine
