#pragma once
// Engine: owns the objects of every loaded scene and runs the frame. One engine exists at a
// time; game code reaches it through the static facades (Time, SceneManager, Resources,
// Application, GameObject::Find...). A driver (headless runner, tests, later a window) calls
// Step with the real seconds of each frame.
//
// One frame, in order:
//   1. a scene load requested during the last frame happens
//   2. the clock advances (delta = real delta x time scale); systems take their frame step
//   3. Start for components that became live and have not started
//   4. physics steps on a fixed step of game time (capped per frame): FixedUpdate, systems
//   5. Update
//   6. routines whose wait is over resume; due delayed calls run
//   7. LateUpdate
//   8. routines waiting for the end of the frame resume
//   9. destroyed objects are disabled, their routines stopped, and deleted
// Per-frame walks go over the components present when the walk began and skip destroyed ones.

#include "platform/core/Application.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct EngineSettings {
    std::uint32_t seed = 1;
    double frameSeconds = 1.0 / 60.0;  // the driver's fixed real delta for RunFor / RunUntil
    float fixedDeltaTime = 0.02f;      // physics step, in game seconds
    int maxFixedStepsPerFrame = 8;     // catch-up cap; game time beyond it is dropped
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists() { return current_ != nullptr; }

    // Driver.
    void Step(double realSeconds);
    void RunFor(double realSeconds);
    // Steps frames until `done` holds (checked after each frame) or `timeoutSeconds` of real
    // time passed or the application quit; returns whether `done` held.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);
    double frameSeconds() const { return settings_.frameSeconds; }
    // The physics step the engine was made with (Time's step may be shortened meanwhile).
    float settingsFixedDeltaTime() const { return settings_.fixedDeltaTime; }

    // Where the engine is in its frame: between frames (where a window delivers its events),
    // stepping its systems (where the bot acts), or running the scene (the scene load, the
    // components and routines, the physics).
    enum class Phase { Between, Systems, Scene };
    Phase phase() const { return phase_; }
    // The real seconds the last Step stepped (after a bad value was made 0).
    double lastStepSeconds() const { return lastStepSeconds_; }

    // Application events from the platform.
    void SetApplicationPaused(bool paused);
    bool HasQuit() const { return application_.quit_; }

    // The engine's system of type T, created on first use (T must be default-constructible).
    template <typename T>
    T& System();
    // Adds a system built elsewhere (with settings). Add it before anything asks for it: when
    // a system of that type already runs, the new one is refused (logged) and the running one kept.
    template <typename T>
    T& AddSystem(std::unique_ptr<T> system);

    RoutineScheduler& routines() { return routines_; }
    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Object;
    friend class Transform;
    friend class SceneManager;
    friend class Resources;
    friend class Application;

    // Object lifecycle, called by objects and components.
    GameObject* CreateObject(std::string name, Transform* parent);
    void RegisterForDispatch(Component& component);
    void QueueStart(Component& component);
    bool QueueAwakeIfBuilding(Component& component);
    void Reparented(GameObject& object);
    void RequestDestroy(Object& object, float delay);
    void KeepAcrossLoads(GameObject& object);
    Scene SceneOfHandle(int handle) const;

    // While a template or a scene is being built, new components wait to be woken until the
    // whole tree exists.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    // The running system of type T (or derived from it), found once and then kept by type.
    template <typename T>
    T* FindSystem();
    template <typename T>
    static std::size_t SystemSlot();
    static std::size_t NextSystemSlot();
    void LoadRequestedScene();
    void RunStarts();
    void RunFixedSteps();
    void Dispatch(unsigned callback);
    void FlushDestroyed();
    void MarkDestroyed(GameObject& object);
    void DeleteMarked();
    void Unregister(Component& component);
    void CompactDispatchLists();
    void FinishQuit();
    template <typename Visit>
    void ForEachAwokenComponent(Visit visit);

    static inline Engine* current_ = nullptr;

    EngineSettings settings_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> dispatch_[3];               // FixedUpdate, Update, LateUpdate
    bool dispatchHasHoles_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Component*> awakeQueue_;
    int buildDepth_ = 0;
    struct DelayedDestroy {
        ObjectId target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool destroyPending_ = false;
    int activeSceneHandle_ = 0;
    int nextSceneHandle_ = 2;
    static constexpr int kPersistentSceneHandle = 1;
    double fixedAccumulator_ = 0.0;
    std::vector<std::unique_ptr<EngineSystem>> systems_;  // destroyed after the objects
    std::vector<EngineSystem*> systemsBySlot_;            // found systems, by SystemSlot<T>()
    SceneManager scenes_;
    Resources resources_;
    Application application_;
    RoutineScheduler routines_;
    Phase phase_ = Phase::Between;
    double lastStepSeconds_ = 0.0;
};

template <typename T>
std::size_t Engine::SystemSlot() {
    static const std::size_t slot = NextSystemSlot();
    return slot;
}

template <typename T>
T* Engine::FindSystem() {
    const std::size_t slot = SystemSlot<T>();
    if (slot < systemsBySlot_.size() && systemsBySlot_[slot]) return static_cast<T*>(systemsBySlot_[slot]);
    for (const auto& system : systems_) {
        if (auto* found = dynamic_cast<T*>(system.get())) {
            if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
            systemsBySlot_[slot] = found;
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T& Engine::System() {
    static_assert(std::is_base_of_v<EngineSystem, T>, "System<T>: T must derive from engine::EngineSystem");
    if (T* found = FindSystem<T>()) return *found;
    return AddSystem(std::make_unique<T>());
}

template <typename T>
T& Engine::AddSystem(std::unique_ptr<T> system) {
    if (T* running = FindSystem<T>()) {
        Debug::LogError("Engine: a second system of one type was refused; the running one stays");
        return *running;
    }
    T& added = *system;
    systems_.push_back(std::move(system));
    // Found by its slot from now on: a first lookup in a steady frame must not grow the table.
    const std::size_t slot = SystemSlot<T>();
    if (slot >= systemsBySlot_.size()) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = &added;
    return added;
}

}  // namespace engine
