#pragma once
// The scheduler's bookkeeping for one started routine: its runner, its name, the stack of
// coroutine frames (the started routine at the bottom, the innermost awaited child on top)
// and what it is waiting for.

#include "platform/core/Routine.h"

#include <string>
#include <vector>

namespace engine {

class Component;

class RoutineRecord {
public:
    enum class WaitKind { Running, GameTime, RealTime, NextFrame, EndOfFrame, RoutineEnd };

    struct Wait {
        WaitKind kind = WaitKind::Running;
        double until = 0.0;         // clock reading for GameTime / RealTime
        int frame = 0;              // frame count when the wait began
        std::uint64_t pass = 0;     // end-of-frame pass when the wait began
        std::uint64_t awaited = 0;  // routine id for RoutineEnd
    };

    RoutineRecord(std::uint64_t id, Component* runner, std::string name, bool delayedCall, Routine::Handle root)
        : id(id), runner(runner), name(std::move(name)), delayedCall(delayedCall), frames{root} {}
    // Takes a record whose routine is over (its frames destroyed) for a new routine, keeping its
    // memory: the scheduler reuses records, so that starting a routine allocates nothing.
    void Reuse(std::uint64_t newId, Component* newRunner, std::string newName, bool newDelayedCall,
               Routine::Handle root) {
        id = newId;
        runner = newRunner;
        name = std::move(newName);
        delayedCall = newDelayedCall;
        frames.assign(1, root);
        wait = {};
        executing = false;
        ended = false;
        stopRequested = false;
    }
    ~RoutineRecord() { DestroyFrames(); }
    RoutineRecord(const RoutineRecord&) = delete;
    RoutineRecord& operator=(const RoutineRecord&) = delete;

    // Destroys the frames from the innermost outwards; never while the routine is executing.
    void DestroyFrames() {
        while (!frames.empty()) {
            frames.back().destroy();
            frames.pop_back();
        }
    }

    std::uint64_t id;
    Component* runner;  // the scheduler stops every routine of a runner before it is deleted
    std::string name;
    bool delayedCall;  // started by Invoke: not stopped by StopAllCoroutines
    std::vector<Routine::Handle> frames;
    Wait wait;
    bool executing = false;
    bool ended = false;          // finished, faulted or stopped
    bool stopRequested = false;  // stopped while executing: ends at its next suspension
};

}  // namespace engine
