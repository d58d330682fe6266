#pragma once
// Routines: timed sequences written as C++20 coroutines.
//
//   Routine GameManager::LevelFail() {
//       co_await WaitForSeconds(2);
//       HideLevelUi();
//   }
//
// A Routine is a lazily started, move-only coroutine. A component starts it
// (Component::StartCoroutine) and is its runner: the routine stops when the runner's object is
// deactivated or destroyed, by StopAllCoroutines, or by stopping it by name or handle.
// Inside a routine, `co_await` one of: WaitForSeconds (game time, follows the time scale),
// WaitForSecondsRealtime (real time), NextFrame, WaitForEndOfFrame, another Routine (runs it to
// its end as part of this one), or a RoutineHandle (waits until that routine has ended).
//
// Write routines as member functions or free functions taking their arguments by value, and
// keep no reference to a temporary across a co_await: the frame outlives the caller's statement.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class RoutineRecord;

// Names a started routine. Reads as ended once the routine finished or was stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames come from the routine frame pool: a routine started in steady play allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Hands the frame to its new owner (the routine scheduler).
    Handle Release() noexcept { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // `co_await Child()` runs the child inside the awaiting routine, under the same runner.
    auto operator co_await() && noexcept { return ChildAwaiter{Release()}; }
    // `co_await routine` on a named routine does not compile, and the message names the fix:
    // awaiting takes the frame over and runs it, so a routine is awaited once.
    template <bool kNamed = true>
    auto operator co_await() const& noexcept {
        static_assert(!kNamed,
                      "co_await the routine call itself, or std::move(routine): "
                      "a Routine is awaited once, as a temporary");
        return ChildAwaiter{};
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Handle handle_;
};

// Waits `seconds` of game time: scaled by the time scale, so a time scale of 0 holds it.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the late updates.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

// `co_await handle` waits until the routine it names has ended (at once if it already has).
struct RoutineEndAwaiter {
    RoutineHandle awaited;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};
inline RoutineEndAwaiter operator co_await(RoutineHandle handle) noexcept { return {handle}; }

}  // namespace engine
