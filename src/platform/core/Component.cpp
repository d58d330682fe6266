/*
 * Drives a component's life cycle and its timed work. RefreshLiveState compares the state the
 * component should have with the one it has, and calls Awake, OnEnable or OnDisable to match.
 * Coroutines and delayed calls share one scheduler but are told apart by kind, so stopping one
 * kind leaves the other running.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace engine {

namespace {
// A delayed call is a routine that waits, then calls.
Routine DelayedCall(std::function<void()> call, float seconds) {
    // The call and the delay are taken by value, so they live in the coroutine's own frame and
    // outlast the Invoke that passed them.
    co_await WaitForSeconds(seconds);
    call();
}
}  // namespace

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLiveState();
}

void Component::RefreshLiveState() {
    Engine& engine = Engine::Current();
    if (!awoken_) {
        // The enabled flag isn't tested here: a disabled component on an active object still gets
        // its Awake, but no OnEnable.
        if (destroyRequested_ || !gameObject_->activeInHierarchy()) return;
        if (engine.QueueAwakeIfBuilding(*this)) return;
        // Set before the call, so that an Awake which changes the enabled flag and re-enters this
        // method isn't run twice.
        awoken_ = true;
        Awake();
    }
    // Worked out after Awake, which may itself have disabled or destroyed the component.
    const bool shouldBeLive = enabled_ && !destroyRequested_ && gameObject_->activeInHierarchy();
    if (shouldBeLive == live_) return;
    // Stored before the callbacks, so a nested refresh with nothing new to do returns at the test
    // above.
    live_ = shouldBeLive;
    if (live_) {
        OnEnable();
        if (!started_) engine.QueueStart(*this);
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
    if (!gameObject_->activeInHierarchy() || gameObject_->IsDestroyed()) {
        Debug::LogError("Coroutine '{}' couldn't be started because the game object '{}' is inactive", name,
                        gameObject_->name());
        return {};
    }
    return Engine::Current().routines().Start(*this, std::move(routine), std::move(name), false);
}

void Component::StopCoroutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }

void Component::StopCoroutine(std::string_view name) {
    Engine::Current().routines().StopByName(*this, name, RoutineScheduler::Kind::Routines);
}

bool Component::KeepAcrossLoadsUnless(bool anotherKept) {
    // The whole game object is destroyed, not just this component; the result tells the caller
    // whether it was kept.
    if (anotherKept) {
        Destroy(&gameObject());
        return false;
    }
    DontDestroyOnLoad(&gameObject());
    return true;
}

void Component::StopAllCoroutines() { Engine::Current().routines().StopAll(*this, RoutineScheduler::Kind::Routines); }

void Component::Invoke(std::string name, float seconds) {
    // The weak reference covers a component destroyed before the delay ends: the call then does
    // nothing. The name is copied into the closure because the original is moved away below.
    auto call = [self = Ref<Component>(this), name] {
        if (self && !self->OnMessage(name, {}))
            Debug::LogWarning("Invoke: '{}' has no operation '{}'", self->gameObject().name(), name);
    };
    Invoke(std::move(name), std::move(call), seconds);
}

void Component::Invoke(std::string name, std::function<void()> call, float seconds) {
    if (!gameObject_->activeInHierarchy() || gameObject_->IsDestroyed()) {
        Debug::LogError("Invoke '{}' couldn't be scheduled because the game object '{}' is inactive", name,
                        gameObject_->name());
        return;
    }
    // The final true marks a delayed call, where StartCoroutine passes false; CancelInvoke and
    // IsInvoking look only at this kind.
    Engine::Current().routines().Start(*this, DelayedCall(std::move(call), seconds), std::move(name), true);
}

void Component::CancelInvoke(std::string_view name) {
    Engine::Current().routines().StopByName(*this, name, RoutineScheduler::Kind::DelayedCalls);
}

void Component::CancelInvoke() { Engine::Current().routines().StopAll(*this, RoutineScheduler::Kind::DelayedCalls); }

bool Component::IsInvoking(std::string_view name) const {
    return Engine::Current().routines().AnyRunning(*this, name, RoutineScheduler::Kind::DelayedCalls);
}

// The default handles no message, so an Invoke by name on a class that doesn't override this ends
// in the warning.
bool Component::OnMessage(std::string_view /*name*/, const std::any& /*argument*/) { return false; }

}  // namespace engine
