/*
 * Implements the object side of the hierarchy: each object owns its components, the first being
 * its transform, and reaches parents and children through that transform. A change of activity is
 * worked out for the whole subtree before any callback runs. The static searches walk the engine's
 * object list in creation order, and the single-result ones remember their answers until the
 * shared search mark moves.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace engine {

// The transform does not pass through Attach, so its owner, awoken flag and type index are set by
// hand. transform_ is a plain pointer into components_; it holds because the engine refuses to
// destroy a transform on its own.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->awoken_ = true;  // a transform has no callbacks of its own
    transform->typeIndex_ = ComponentTypeIndex<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

// The engine owns the new object; the returned pointer is only borrowed and ends with the object's
// deletion.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

// A layer out of range is logged and the former layer stays.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("GameObject '{}': layer {} is outside 0..{}", name(), layer, kLayerCount - 1);
        return;
    }
    layer_ = layer;
}

Scene GameObject::scene() const { return Engine::Current().SceneOfHandle(sceneHandle_); }

// The order matters: RegisterForDispatch reads the callback bits, and RefreshLiveState comes last
// because it may run Awake, which can already use the object and search for this component.
Component* GameObject::Attach(std::unique_ptr<Component> component, unsigned frameCallbacks, std::uint32_t typeIndex) {
    Component* attached = component.get();
    attached->gameObject_ = this;
    attached->frameCallbacks_ = frameCallbacks;
    attached->typeIndex_ = typeIndex;
    components_.push_back(std::move(component));
    SearchesChanged();
    Engine::Current().RegisterForDispatch(*attached);
    attached->RefreshLiveState();
    return attached;
}

GameObject* GameObject::ParentObject() const {
    const Transform* parent = transform_->parent();
    return parent ? &parent->gameObject() : nullptr;
}

// The search starts with this object itself, so it may return this; null means no ancestor has the
// tag either.
GameObject* GameObject::FindInParentsWithTag(std::string_view tag) {
    for (GameObject* object = this; object != nullptr; object = object->ParentObject()) {
        if (object->CompareTag(tag)) return object;
    }
    return nullptr;
}

std::size_t GameObject::ChildCount() const { return transform_->children().size(); }

// The index must be below ChildCount(); it is not checked.
GameObject* GameObject::ChildObject(std::size_t index) const { return &transform_->children()[index]->gameObject(); }

// Sets only the object's own wish. Under an inactive parent, SetActive(true) is remembered in
// activeSelf_ but takes effect only once the parent is active.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchyActive();
}

// Lists parents before their children, an order RefreshHierarchyActive depends on. An object
// marked for destruction, or an inactive one when those are not wanted, is left out with its whole
// subtree.
void GameObject::CollectHierarchy(std::vector<GameObject*>& out, bool includeInactive) const {
    if (destroyRequested_ || (!includeInactive && !activeInHierarchy_)) return;
    out.push_back(const_cast<GameObject*>(this));
    for (const Transform* child : transform_->children()) child->gameObject().CollectHierarchy(out, includeInactive);
}

void GameObject::RefreshHierarchyActive() {
    std::vector<GameObject*> hierarchy;
    CollectHierarchy(hierarchy, true);
    // Flags first, top down, so that every callback below sees the final state of the tree.
    std::vector<GameObject*> changed;
    for (GameObject* object : hierarchy) {
        const Transform* parent = object->transform_->parent();
        // The parent's flag is already up to date here, as parents come first in the list. If a
        // root is switched off, its child reads false from it in the same pass, while a child
        // already off by its own wish does not count as changed.
        const bool active = object->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
        if (active == object->activeInHierarchy_) continue;
        object->activeInHierarchy_ = active;
        changed.push_back(object);
    }
    if (!changed.empty()) SearchesChanged();
    auto& routines = Engine::Current().routines();
    for (GameObject* object : changed) {
        // Components added by these callbacks refresh themselves, so walk the ones present now.
        const std::size_t count = object->components_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component& component = *object->components_[i];
            // Routines end before OnDisable is called. This includes delayed calls, and it applies
            // to disabled components as well.
            if (!object->activeInHierarchy_) routines.StopAll(component, RoutineScheduler::Kind::Both);
            component.RefreshLiveState();
        }
    }
}

// Components that are disabled but awoken still get the message, and the result of OnMessage is
// ignored, so a name nobody handles passes silently. The walk is by index because a handler may
// add components.
void GameObject::SendMessage(std::string_view name, const std::any& argument) const {
    if (!activeInHierarchy_) return;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components_[i];
        if (component.awoken_ && !component.destroyRequested_) component.OnMessage(name, argument);
    }
}

// Begins with this object. An inactive object on the way is skipped by SendMessage, but the walk
// goes on to its parents.
void GameObject::SendMessageUpwards(std::string_view name, const std::any& argument) const {
    for (const Transform* node = transform_; node != nullptr; node = node->parent())
        node->gameObject().SendMessage(name, argument);
}

namespace {
bool Findable(const GameObject& object) { return object.activeInHierarchy() && !object.IsDestroyed(); }

// The answers of the searches by one text (a name or a tag), each valid while the search mark
// stands where it was when the answer was found. Code that asks the same question every frame
// is answered by a look-up until something it could see changes.
class SearchMemo {
public:
    template <typename Search>
    GameObject* Find(std::string_view text, Search search) {
        Answer& answer = Recall(text);
        // A null result is remembered too, so repeated searches for something absent cost no walk.
        // The reference from Recall must not be kept past the next Recall, which may clear the
        // map.
        if (answer.mark != Object::searchMark()) answer = {search(), Object::searchMark()};
        return answer.found;
    }

private:
    // Texts made at run time cannot grow the memo without bound: past this many it starts over.
    static constexpr std::size_t kKept = 256;
    struct Answer {
        GameObject* found = nullptr;
        std::uint64_t mark = 0;
    };
    // Together with equal_to<>, lets the map be searched with a string_view, so a hit builds no
    // std::string.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    Answer& Recall(std::string_view text) {
        if (const auto known = answers_.find(text); known != answers_.end()) return known->second;
        // Only a new text can get here: with 256 kept, the 257th empties the memo, and the earlier
        // ones are searched afresh when next asked for.
        if (answers_.size() == kKept) answers_.clear();
        return answers_.emplace(std::string(text), Answer{}).first->second;
    }

    std::unordered_map<std::string, Answer, TextHash, std::equal_to<>> answers_;
};
}  // namespace

// Returns the first match in creation order. The memo outlives any one engine, which is why the
// engine's constructor and destructor both call SearchesChanged.
GameObject* GameObject::Find(std::string_view name) {
    static SearchMemo memo;
    return memo.Find(name, [name]() -> GameObject* {
        for (const auto& object : LiveObjects()) {
            if (Findable(*object) && object->name() == name) return object.get();
        }
        return nullptr;
    });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Separate from the memo in Find, because the same text may be one object's name and another's
    // tag.
    static SearchMemo memo;
    return memo.Find(tag, [tag]() -> GameObject* {
        for (const auto& object : LiveObjects()) {
            if (Findable(*object) && object->tag_ == tag) return object.get();
        }
        return nullptr;
    });
}

// Not remembered: each call walks all objects and returns a fresh list in creation order, empty
// when nothing matches.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& object : LiveObjects()) {
        if (Findable(*object) && object->tag_ == tag) found.push_back(object.get());
    }
    return found;
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::LiveObjects() { return Engine::Current().objects_; }

}  // namespace engine
