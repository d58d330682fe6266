#pragma once
// GameObject: a named, tagged, layered node of a scene. It owns its components (the first is
// always its Transform), can be switched on and off, and is found by name, tag or type.

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/ComponentTypeIndex.h"
#include "platform/core/Scene.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Transform;

class GameObject final : public Object {
public:
    static constexpr int kLayerCount = 32;
    inline static const std::string kUntagged = "Untagged";

    // Creates an active object at the world origin, in the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) {
        tag_ = std::move(tag);
        SearchesChanged();
    }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyRequested_; }
    Scene scene() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Depth first from this object; inactive objects only when `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() const;
    // This object or the nearest parent carrying `tag`; null when none does.
    GameObject* FindInParentsWithTag(std::string_view tag);

    // Messages reach every awoken component that handles `name` on this active object
    // (Upwards: then on each parent). No receiver is not an error.
    void SendMessage(std::string_view name, const std::any& argument = {}) const;
    void SendMessageUpwards(std::string_view name, const std::any& argument = {}) const;

    // Searches over active objects of every loaded scene, in creation order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <typename T>
    static T* FindObjectOfType();
    template <typename T>
    static std::vector<T*> FindObjectsOfType();
    // Calls `visit(T&)` for each component of type T on active objects of every loaded scene, in
    // creation order, without building a list (a renderer walks the scene every frame).
    template <typename T, typename Visit>
    static void ForEachObjectOfType(Visit&& visit);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class GameState;
    friend class Transform;
    friend class Object;

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component, unsigned frameCallbacks, std::uint32_t typeIndex);
    // Recomputes active-in-hierarchy below this object and runs the enable/disable callbacks.
    void RefreshHierarchyActive();
    void CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const;
    GameObject* ParentObject() const;
    std::size_t ChildCount() const;
    GameObject* ChildObject(std::size_t index) const;
    static const std::vector<std::unique_ptr<GameObject>>& LiveObjects();

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = kUntagged;
    int layer_ = 0;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
};

namespace detail {
enum FrameCallback : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

// Which per-frame callbacks T overrides: &T::Update names Component's own member unless T (or a
// base between) declares one.
template <typename T>
constexpr unsigned FrameCallbacksOf() {
    unsigned callbacks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) callbacks |= kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) callbacks |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) callbacks |= kLateUpdate;
    return callbacks;
}
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), detail::FrameCallbacksOf<T>(),
                                  ComponentTypeIndex<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->destroyRequested_) continue;
        if (auto* match = ComponentCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component->destroyRequested_) continue;
        if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (destroyRequested_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (T* match = GetComponent<T>()) return match;
    for (std::size_t i = 0, count = ChildCount(); i < count; ++i) {
        if (T* match = ChildObject(i)->GetComponentInChildren<T>(includeInactive)) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> hierarchy;
    CollectHierarchy(hierarchy, includeInactive);
    std::vector<T*> found;
    for (GameObject* object : hierarchy) {
        for (T* match : object->GetComponents<T>()) found.push_back(match);
    }
    return found;
}

// Both searches keep their last answer for T until the search mark moves.
template <typename T>
T* GameObject::FindObjectOfType() {
    static std::uint64_t mark = 0;
    static T* found = nullptr;
    if (std::exchange(mark, searchMark()) == mark) return found;
    found = nullptr;
    for (const auto& object : LiveObjects()) {
        if (!object->activeInHierarchy_ || object->destroyRequested_) continue;
        if (T* match = object->GetComponent<T>()) return found = match;
    }
    return found;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType() {
    static std::uint64_t mark = 0;
    static std::vector<T*> found;
    if (std::exchange(mark, searchMark()) == mark) return found;
    found.clear();
    for (const auto& object : LiveObjects()) {
        if (!object->activeInHierarchy_ || object->destroyRequested_) continue;
        for (const auto& component : object->components_) {
            if (component->destroyRequested_) continue;
            if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
        }
    }
    return found;
}

template <typename T, typename Visit>
void GameObject::ForEachObjectOfType(Visit&& visit) {
    for (const auto& object : LiveObjects()) {
        if (!object->activeInHierarchy_ || object->destroyRequested_) continue;
        for (const auto& component : object->components_) {
            if (component->destroyRequested_) continue;
            if (auto* match = ComponentCast<T>(component.get())) visit(*match);
        }
    }
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

inline bool Component::IsDestroyed() const { return destroyRequested_ || gameObject_->IsDestroyed(); }

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine

#include "platform/core/Transform.h"
