#pragma once
// Component: a piece of behaviour on a game object. Override the callbacks you need (as public
// members); the engine dispatches Update, LateUpdate and FixedUpdate only to classes that
// override them.
//
// Callbacks, in the order the engine makes them:
//   Awake        once, when the object is first active (after a whole template or scene is built)
//   OnEnable     each time the component becomes active and enabled
//   Start        once, before its first frame update (frame step 3)
//   FixedUpdate  every physics step; Update every frame; LateUpdate after every frame's updates
//   OnDisable    each time it stops being active and enabled (deactivation, destruction)
//   OnDestroy    once, when deleted, if Awake ran
// plus the contacts of the physics layer and the application's pause, resume and quit.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Collider;   // defined by the physics layer
class Collision;  // defined by the physics layer
class GameObject;
class StateSink;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    // Marked by Destroy (itself or its object): it goes at the end of the frame.
    bool IsDestroyed() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Routines run with this component as their runner. Starting one on an inactive object
    // logs an error and does nothing. `name` lets StopCoroutine(name) find it.
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Delayed calls on game time, with the same lifetime as routines. The first form calls the
    // operation `name` of this component as a message (OnMessage); the second calls `call`.
    void Invoke(std::string name, float seconds);
    void Invoke(std::string name, std::function<void()> call, float seconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // For a component of which one lives across scene loads (a manager, a loader): the first
    // becomes `instance` and its object survives loads; a later copy destroys its own object.
    // True for the one kept. Called from Awake.
    template <typename T>
    bool KeepFirstAcrossLoads(Ref<T>& instance) {
        if (!KeepAcrossLoadsUnless(instance && instance.Get() != this)) return false;
        instance = static_cast<T*>(this);
        return true;
    }

    // Messages by name (GameObject::SendMessage): return true when this component handles `name`.
    virtual bool OnMessage(std::string_view name, const std::any& argument);

    // The fields of this component that play depends on, for the game's state hash and dump
    // (GameState). A component whose state is its object's transform alone lists none.
    virtual void WriteState(StateSink& /*sink*/) const {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    // Destroys this object when another is kept, else makes it survive scene loads.
    bool KeepAcrossLoadsUnless(bool anotherKept);

    friend class GameObject;
    friend class GameState;
    friend class Engine;
    template <typename T>
    friend T* ComponentCast(Component* component);

    // Brings the component's callbacks in line with its object's state: Awake and OnEnable
    // when it becomes live, OnDisable when it stops being live.
    void RefreshLiveState();

    GameObject* gameObject_ = nullptr;
    unsigned frameCallbacks_ = 0;  // Engine::FrameCallback bits this class overrides
    std::uint32_t typeIndex_ = 0;  // of its class (ComponentTypeIndex), 0 when not known
    int dispatchSlots_[3] = {-1, -1, -1};
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // awoken, enabled and in an active hierarchy: OnEnable has run
    bool started_ = false;
    bool startQueued_ = false;
    bool awakeQueued_ = false;
    bool destroyRequested_ = false;
};

}  // namespace engine

#include "platform/core/GameObject.h"
