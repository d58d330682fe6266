/*
 * Runs frames over components held as raw pointers in dispatch lists and queues, while objects_
 * owns the game objects behind them. Much of what callbacks ask for is only recorded: an undelayed
 * destroy sets flags, a scene load or quit leaves a request, and Step acts on it at a fixed place
 * in the frame. Deletion happens in FlushDestroyed, reached at the end of a frame, during a scene
 * load and at engine shutdown. It unregisters components before their memory goes, so the lists
 * hold no pointer to a deleted one when the next walk starts.
 */
#include "platform/core/Engine.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Absorbs rounding in time sums and quotients, so a span that should be a whole number of steps
// does not gain or lose one.
constexpr double kFixedStepTolerance = 1e-7;
// Bounds one flush when callbacks keep requesting destruction. Past it destroyPending_ stays set,
// and the next flush carries on.
constexpr int kMaxDestroyPasses = 16;
}  // namespace

Engine::Engine(EngineSettings settings) : settings_(settings) {
    if (current_) {
        Debug::LogError("Engine: a second engine was created while one runs; the newest takes over");
    }
    current_ = this;
    Object::SearchesChanged();
    Time::Reset(settings_.fixedDeltaTime);
    Random::InitState(settings_.seed);
}

// Marks every object and flushes while this engine is still current_, so callbacks run during
// teardown can still reach it. current_ is cleared only if it is this engine, since a newer one
// may have taken over.
Engine::~Engine() {
    routines_.StopEverything();
    for (const auto& object : objects_) object->destroyRequested_ = true;
    destroyPending_ = true;
    FlushDestroyed();
    objects_.clear();
    Object::SearchesChanged();
    if (current_ == this) current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) {
        Debug::LogError("Engine: no engine is running");
        std::abort();
    }
    return *current_;
}

// Not a template, so all system types draw from one counter and no two share a slot. Slots belong
// to the program, while each engine has its own table indexed by them.
std::size_t Engine::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

// ---- Driver -------------------------------------------------------------------------------

void Engine::Step(double realSeconds) {
    if (application_.quit_) return;
    // Written as a negated comparison so that NaN, which fails every comparison, is caught along
    // with negative values.
    if (!(realSeconds >= 0.0) || !std::isfinite(realSeconds)) {
        Debug::LogError("Engine: a frame of {} seconds was stepped as 0", realSeconds);
        realSeconds = 0.0;
    }
    lastStepSeconds_ = realSeconds;
    phase_ = Phase::Scene;
    LoadRequestedScene();
    Time::Advance(realSeconds);
    phase_ = Phase::Systems;
    // Walks by index and rereads the size, because a system's step may create another system and
    // reallocate the vector. The newcomer is stepped in the same frame.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FrameStep(realSeconds);
    phase_ = Phase::Scene;
    RunStarts();
    RunFixedSteps();
    Dispatch(detail::kUpdate);
    routines_.ResumeDue();
    Dispatch(detail::kLateUpdate);
    routines_.ResumeEndOfFrame();
    FlushDestroyed();
    // Comes after the flush, so objects destroyed in the last frame are gone before
    // OnApplicationQuit is sent.
    if (application_.quitRequested_) FinishQuit();
    phase_ = Phase::Between;
}

void Engine::RunFor(double realSeconds) {
    // Rounds up to whole frames: at 1/60 s a frame, 0.04 s is 2.4 frames and runs 3, while 0.05 s
    // runs exactly 3.
    const auto frames = static_cast<long>(std::ceil(realSeconds / settings_.frameSeconds - kFixedStepTolerance));
    for (long i = 0; i < frames && !application_.quit_; ++i) Step(settings_.frameSeconds);
}

bool Engine::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    // `done` is tested before the first step too, so a condition that already holds steps nothing.
    // It is also tested ahead of the timeout, so one met by the last allowed frame still returns
    // true.
    for (double elapsed = 0.0; !done(); elapsed += settings_.frameSeconds) {
        if (elapsed >= timeoutSeconds - kFixedStepTolerance || application_.quit_) return false;
        Step(settings_.frameSeconds);
    }
    return true;
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachAwokenComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::FinishQuit() {
    // Set before the callbacks, so HasQuit() is already true inside OnApplicationQuit and a nested
    // Step returns at once.
    application_.quit_ = true;
    ForEachAwokenComponent([](Component& component) { component.OnApplicationQuit(); });
}

// Gathers the receivers first, because a visit may create objects and reallocate the vectors being
// walked. Disabled components are included: the test is awoken_, not live_.
template <typename Visit>
void Engine::ForEachAwokenComponent(Visit visit) {
    std::vector<Component*> receivers;
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy_ || object->destroyRequested_) continue;
        for (const auto& component : object->components_) {
            if (component->awoken_ && !component->destroyRequested_) receivers.push_back(component.get());
        }
    }
    for (Component* component : receivers) visit(*component);
}

// ---- Frame steps --------------------------------------------------------------------------

void Engine::LoadRequestedScene() {
    const std::optional<int> request = scenes_.TakeRequest();
    if (!request) return;
    for (const auto& object : objects_) {
        if (object->sceneHandle_ == activeSceneHandle_) object->destroyRequested_ = true;
    }
    Object::SearchesChanged();
    destroyPending_ = true;
    // The old scene is deleted before the new handle is taken and the builder runs, so its
    // OnDestroy callbacks meet no objects of the new scene.
    FlushDestroyed();

    const SceneManager::Entry& entry = scenes_.entry(*request);
    activeSceneHandle_ = nextSceneHandle_++;
    scenes_.active_ = Scene{entry.name, *request};
    Time::MarkLevelLoaded();
    fixedAccumulator_ = 0.0;
    // Stays open to the end of the function, so components queued by the builder wake only after
    // loaded_ has been invoked.
    BuildScope scope(*this);
    entry.builder();
    scenes_.loaded_.Invoke();
}

void Engine::RunStarts() {
    // Only entries present now are handled; a component queued by a Start waits for the next
    // frame. One that is no longer live leaves the queue with started_ still false, so it can be
    // queued again.
    const std::size_t count = startQueue_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = std::exchange(startQueue_[i], nullptr);
        if (!component) continue;
        component->startQueued_ = false;
        if (component->live_ && !component->started_) {
            component->started_ = true;
            component->Start();
        }
    }
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(count));
}

void Engine::RunFixedSteps() {
    const float step = Time::fixedDeltaTime();
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    // With a 0.02 s step and 1/60 s frames at normal time scale, the first frame runs no step and
    // the next five run one each: five steps in 0.1 s.
    while (fixedAccumulator_ + kFixedStepTolerance >= step && steps < settings_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        Time::SetInFixedStep(true);
        Dispatch(detail::kFixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(step);
        Time::SetInFixedStep(false);
    }
    // Drops the backlog after a long frame, keeping at most one step. With the defaults, a 0.5 s
    // delta runs 8 steps (0.16 s), leaves 0.34 s and keeps 0.02 s of it.
    if (steps == settings_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, double{step});
}

namespace {
int SlotOf(unsigned callback) { return callback == detail::kFixedUpdate ? 0 : callback == detail::kUpdate ? 1 : 2; }
}  // namespace

// Uses indices and a count taken up front, since a callback may register components and reallocate
// the list. The started_ test keeps a component that went live mid-frame from being updated before
// its Start.
void Engine::Dispatch(unsigned callback) {
    auto& list = dispatch_[SlotOf(callback)];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->live_ || !component->started_ || component->IsDestroyed()) continue;
        switch (callback) {
            case detail::kFixedUpdate:
                component->FixedUpdate();
                break;
            case detail::kUpdate:
                component->Update();
                break;
            default:
                component->LateUpdate();
                break;
        }
    }
}

// ---- Object lifecycle ---------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    GameObject* object = objects_.emplace_back(new GameObject(std::move(name))).get();
    object->sceneHandle_ = activeSceneHandle_;
    Object::SearchesChanged();
    if (parent) object->transform_->SetParent(parent, false);
    return object;
}

// Records each list position in the component so Unregister can find it without a search. Call it
// once per component: a second call would overwrite the positions and strand the first entries.
void Engine::RegisterForDispatch(Component& component) {
    for (unsigned callback : {detail::kFixedUpdate, detail::kUpdate, detail::kLateUpdate}) {
        if (!(component.frameCallbacks_ & callback)) continue;
        auto& list = dispatch_[SlotOf(callback)];
        component.dispatchSlots_[SlotOf(callback)] = static_cast<int>(list.size());
        list.push_back(&component);
    }
}

void Engine::QueueStart(Component& component) {
    if (component.startQueued_) return;
    component.startQueued_ = true;
    startQueue_.push_back(&component);
}

// True means the component will be woken when the outermost build scope closes, so the caller must
// not wake it now.
bool Engine::QueueAwakeIfBuilding(Component& component) {
    if (buildDepth_ == 0) return false;
    if (!component.awakeQueued_) {
        component.awakeQueued_ = true;
        awakeQueue_.push_back(&component);
    }
    return true;
}

Engine::BuildScope::~BuildScope() {
    // Scopes nest, as when a template is built inside a scene; only the outermost one wakes the
    // queue.
    if (--engine_.buildDepth_ > 0) return;
    // Wake in creation order; anything created meanwhile is outside the build and wakes at once.
    std::vector<Component*> queued = std::move(engine_.awakeQueue_);
    engine_.awakeQueue_.clear();
    for (Component* component : queued) {
        component->awakeQueued_ = false;
        component->RefreshLiveState();
    }
}

// The whole subtree takes the new parent's scene, so moving it under a kept object makes it
// survive loads too. An object moved to the top level keeps its scene.
void Engine::Reparented(GameObject& object) {
    const Transform* parent = object.transform_->parent();
    if (parent) {
        std::vector<GameObject*> hierarchy;
        object.CollectHierarchy(hierarchy, true);
        for (GameObject* member : hierarchy) member->sceneHandle_ = parent->gameObject().sceneHandle_;
    }
    object.RefreshHierarchyActive();
}

void Engine::KeepAcrossLoads(GameObject& object) {
    // Starts from the root because keeping only a child would leave it under a parent that the
    // next load deletes.
    GameObject& root = object.transform_->root().gameObject();
    std::vector<GameObject*> hierarchy;
    root.CollectHierarchy(hierarchy, true);
    for (GameObject* member : hierarchy) member->sceneHandle_ = kPersistentSceneHandle;
}

Scene Engine::SceneOfHandle(int handle) const {
    if (handle == activeSceneHandle_) return scenes_.active_;
    if (handle == kPersistentSceneHandle) return Scene{"DontDestroyOnLoad", -1};
    return Scene{"Unloaded", -1};
}

void Engine::RequestDestroy(Object& object, float delay) {
    if (delay > 0.0f) {
        // Stores the id, not a pointer, because the object may be deleted by other means before
        // the delay ends.
        delayedDestroys_.push_back({object.id(), Time::timeAsDouble() + delay});
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        MarkDestroyed(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component)) {
            Debug::LogError("Destroy: the transform of '{}' cannot be removed; destroy the object instead",
                            component->gameObject().name());
            return;
        }
        component->destroyRequested_ = true;
    }
    Object::SearchesChanged();
    destroyPending_ = true;
}

void Engine::MarkDestroyed(GameObject& object) {
    object.destroyRequested_ = true;
    for (const Transform* child : object.transform_->children()) MarkDestroyed(child->gameObject());
}

void Engine::FlushDestroyed() {
    const double now = Time::timeAsDouble();
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
        if (entry.at > now) return false;
        // A zero delay takes the marking path, which never appends to delayedDestroys_, so the
        // vector is not changed while erase_if walks it.
        if (Object* target = ObjectRegistry::Find(entry.target)) RequestDestroy(*target, 0.0f);
        return true;
    });
    for (int pass = 0; destroyPending_ && pass < kMaxDestroyPasses; ++pass) {
        destroyPending_ = false;
        DeleteMarked();
    }
}

void Engine::DeleteMarked() {
    Object::SearchesChanged();
    // Callbacks first, on every doomed component, while everything still exists.
    std::vector<Component*> doomed;
    for (const auto& object : objects_) {
        for (const auto& component : object->components_) {
            if (object->destroyRequested_ || component->destroyRequested_) doomed.push_back(component.get());
        }
    }
    // Each doomed component is disabled before any gets OnDestroy. Clearing activeInHierarchy_ and
    // setting the flag come first because RefreshLiveState works from that state.
    for (Component* component : doomed) {
        routines_.StopAll(*component, RoutineScheduler::Kind::Both);
        if (component->gameObject_->destroyRequested_) component->gameObject_->activeInHierarchy_ = false;
        component->destroyRequested_ = true;
        component->RefreshLiveState();
    }
    for (Component* component : doomed) {
        if (component->awoken_ && component != component->gameObject_->transform_) component->OnDestroy();
    }
    for (const auto& object : objects_) {
        if (object->destroyRequested_) {
            // Every component goes, including any that a callback above added.
            for (const auto& component : object->components_) Unregister(*component);
            // A surviving parent must drop the child from its list, or it would hold a pointer to
            // a deleted transform.
            if (Transform* parent = object->transform_->parent(); parent && !parent->gameObject().destroyRequested_)
                object->transform_->DetachFromParent();
        } else {
            for (const auto& component : object->components_) {
                if (component->destroyRequested_) Unregister(*component);
            }
            std::erase_if(object->components_, [](const auto& component) { return component->destroyRequested_; });
        }
    }
    std::erase_if(objects_, [](const auto& object) { return object->destroyRequested_; });
    CompactDispatchLists();
}

void Engine::Unregister(Component& component) {
    for (int slot = 0; slot < 3; ++slot) {
        const int index = std::exchange(component.dispatchSlots_[slot], -1);
        // Leaves a hole instead of erasing, so the positions stored in the other components stay
        // right until CompactDispatchLists renumbers them.
        if (index >= 0) dispatch_[slot][static_cast<std::size_t>(index)] = nullptr;
    }
    if (component.startQueued_) std::erase(startQueue_, &component);
    if (component.awakeQueued_) std::erase(awakeQueue_, &component);
    dispatchHasHoles_ = true;
}

void Engine::CompactDispatchLists() {
    if (!std::exchange(dispatchHasHoles_, false)) return;
    for (int slot = 0; slot < 3; ++slot) {
        auto& list = dispatch_[slot];
        std::size_t kept = 0;
        // Closes the holes in place and keeps the order: A, null, B, null, C becomes A, B, C with
        // positions 0, 1, 2. The write position never passes the read position.
        for (Component* entry : list) {
            if (!entry) continue;
            entry->dispatchSlots_[slot] = static_cast<int>(kept);
            list[kept++] = entry;
        }
        list.resize(kept);
    }
}

}  // namespace engine
