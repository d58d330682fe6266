/*
 * Runs nested coroutines as one routine. A RoutineRecord holds the stack of frames, innermost
 * last: awaiting a child pushes its frame and continues in it, and a finished child is popped so
 * that its parent continues. The timed and frame waits resume nothing themselves; they write a
 * wait into the record, with the frame it began in, and control returns to whoever resumed the
 * routine.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"
#include "platform/core/RoutineFramePool.h"

namespace engine {

namespace {
// The promise's record must be set before the coroutine first awaits; it is dereferenced
// unchecked.
RoutineRecord& RecordOf(Routine::Handle waiting) { return *waiting.promise().record; }
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying `other` leaves one owner, so the frame is not destroyed twice.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RoutineFramePool::Release(frame, size);
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows the exception being handled, to reach its message.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Debug::LogError("Routine '{}' stopped by an exception: {}", record->name, what);
    // Makes FinalAwaiter end the whole routine: a parent is not resumed after its child failed,
    // and cannot catch the child's exception.
    record->stopRequested = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    RoutineRecord& record = RecordOf(finished);
    if (record.frames.size() > 1 && !record.stopRequested) {
        // A child ended: drop its frame and carry on with the routine that awaited it.
        record.frames.pop_back();
        // This frees the frame being suspended, so from here on only the record may be used, not
        // the finished promise.
        finished.destroy();
        return record.frames.back();
    }
    // The outermost frame, or a stopped one, stays on the stack here; the no-op handle returns
    // control to the resumer.
    record.ended = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    RoutineRecord& record = RecordOf(parent);
    // The child shares its parent's record, so a wait inside the child holds up the whole routine.
    // It starts at once, within the same resume.
    child.promise().record = &record;
    record.frames.push_back(child);
    return child;
}

void WaitForSeconds::await_suspend(Routine::Handle waiting) const noexcept {
    // Stores a deadline rather than a duration: 2.5 seconds awaited at 10.0 gives 12.5.
    RecordOf(waiting).wait = {RoutineRecord::WaitKind::GameTime, Time::timeAsDouble() + seconds, Time::frameCount()};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle waiting) const noexcept {
    RecordOf(waiting).wait = {RoutineRecord::WaitKind::RealTime, Time::realtimeAsDouble() + seconds,
                              Time::frameCount()};
}

void NextFrame::await_suspend(Routine::Handle waiting) const noexcept {
    RecordOf(waiting).wait = {RoutineRecord::WaitKind::NextFrame, 0.0, Time::frameCount()};
}

void WaitForEndOfFrame::await_suspend(Routine::Handle waiting) const noexcept {
    RecordOf(waiting).wait = {RoutineRecord::WaitKind::EndOfFrame, 0.0, Time::frameCount(),
                              Engine::Current().routines().EndOfFramePass()};
}

// A routine that is no longer running is not waited for, so the awaiting one goes on without
// suspending.
bool RoutineEndAwaiter::await_ready() const noexcept { return !Engine::Current().routines().IsRunning(awaited); }

void RoutineEndAwaiter::await_suspend(Routine::Handle waiting) const noexcept {
    RecordOf(waiting).wait = {RoutineRecord::WaitKind::RoutineEnd, 0.0, Time::frameCount(), 0, awaited.id};
}

}  // namespace engine
