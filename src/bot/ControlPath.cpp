/*
 * Turns an object into a text path by climbing its parents, and a path back into an object by
 * matching one step a level from the roots down. Both directions number same-named siblings with
 * the same function, so "Row#2" means the same to each.
 */
#include "bot/ControlPath.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

std::vector<engine::Transform*> Roots() {
    std::vector<engine::Transform*> roots;
    for (engine::Transform* transform : engine::GameObject::FindObjectsOfType<engine::Transform>()) {
        if (transform->parent() == nullptr) roots.push_back(transform);
    }
    return roots;
}

std::vector<engine::Transform*> Children(const engine::Transform& parent) {
    std::vector<engine::Transform*> children;
    for (int i = 0; i < parent.childCount(); ++i) children.push_back(parent.GetChild(i));
    return children;
}

// "Name", or "Name#k" for the k-th of the siblings sharing its name (k from 2).
std::string Step(const engine::Transform& transform, const std::vector<engine::Transform*>& siblings) {
    const std::string& name = transform.gameObject().name();
    int copy = 0;
    for (const engine::Transform* sibling : siblings) {
        if (sibling->gameObject().name() != name) continue;
        ++copy;
        if (sibling == &transform) break;
    }
    return copy <= 1 ? name : name + "#" + std::to_string(copy);
}

engine::Transform* Match(const std::vector<engine::Transform*>& candidates, std::string_view step) {
    for (engine::Transform* candidate : candidates) {
        // Each candidate's name is numbered against the whole list, so of three siblings called
        // Row, "Row" picks the first and "Row#3" the last.
        if (Step(*candidate, candidates) == step) return candidate;
    }
    return nullptr;
}

}  // namespace

std::string ControlPath::Of(const engine::GameObject& object) {
    std::string path;
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        // A root has no parent to list its siblings, so it is numbered among the roots, in the
        // order the type search returns them.
        const std::string step = Step(*at, at->parent() ? Children(*at->parent()) : Roots());
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

engine::GameObject* ControlPath::Find(std::string_view path) {
    engine::Transform* found = nullptr;
    std::vector<engine::Transform*> candidates = Roots();
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        found = Match(candidates, path.substr(0, slash));
        if (found == nullptr) return nullptr;
        // Emptying the rest after the last step ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        candidates = Children(*found);
    }
    // An empty path never enters the loop and gives null.
    return found ? &found->gameObject() : nullptr;
}
