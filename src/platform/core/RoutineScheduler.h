#pragma once
// Runs the routines of every component: starts them, resumes them when their wait is over
// (during the frame, and at the frame's end), and stops them by runner, name or handle.

#include "platform/core/RoutineRecord.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class StateSink;

class RoutineScheduler {
public:
    // Which of a runner's routines an operation concerns: its own routines, its delayed calls
    // (Invoke), or both.
    enum class Kind { Routines, DelayedCalls, Both };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. The runner must be active.
    RoutineHandle Start(Component& runner, Routine routine, std::string name, bool delayedCall);

    // Frame step 6: resume every routine whose wait is over. Frame step 8: the end-of-frame waits.
    void ResumeDue();
    void ResumeEndOfFrame();

    void Stop(RoutineHandle handle);
    void StopByName(const Component& runner, std::string_view name, Kind kind);
    void StopAll(const Component& runner, Kind kind);
    void StopEverything();

    bool IsRunning(RoutineHandle handle) const { return Find(handle.id) != nullptr; }
    bool AnyRunning(const Component& runner, std::string_view name, Kind kind) const;
    std::size_t RunningCount() const;
    std::uint64_t EndOfFramePass() const { return endOfFramePass_; }
    // Every running routine's runner, name and wait, in the order they started, as one part.
    void WriteState(StateSink& sink) const;

private:
    RoutineRecord* Find(std::uint64_t id) const;
    static bool Matches(const RoutineRecord& record, const Component& runner, Kind kind);
    void Resume(RoutineRecord& record);
    void End(RoutineRecord& record);
    void RemoveEnded();
    template <typename Ready>
    void ResumeWhere(Ready ready);

    std::vector<std::unique_ptr<RoutineRecord>> records_;
    std::vector<std::unique_ptr<RoutineRecord>> spare_;   // records of ended routines, for reuse
    std::vector<std::unique_ptr<RoutineRecord>> ending_;  // RemoveEnded's list, kept for its memory
    std::uint64_t nextId_ = 1;
    std::uint64_t endOfFramePass_ = 0;
    int walking_ = 0;  // records are only removed when no walk is in progress
};

}  // namespace engine
