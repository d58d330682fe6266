/*
 * Keeps started routines in a list in start order and moves each one on by resuming its innermost
 * coroutine frame. Starting runs a routine straight to its first suspension; after that, the two
 * resume passes walk the list and test each stored wait. Stopping destroys a routine's frames at
 * once, unless it is executing, in which case the stop is held until it suspends. Ended records
 * stay in the list until no walk is in progress, then move to a spare list that later starts draw
 * from.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/StateSink.h"
#include "platform/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component& runner, Routine routine, std::string name, bool delayedCall) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    std::unique_ptr<RoutineRecord> reused;
    if (!spare_.empty()) {
        reused = std::move(spare_.back());
        spare_.pop_back();
        // The fresh id keeps handles to the record's previous routine from matching the new one.
        reused->Reuse(nextId_++, &runner, std::move(name), delayedCall, root);
    } else {
        reused = std::make_unique<RoutineRecord>(nextId_++, &runner, std::move(name), delayedCall, root);
    }
    // The list holds pointers, so this reference stays good when routines started by this one make
    // the list grow.
    auto& record = *records_.emplace_back(std::move(reused));
    root.promise().record = &record;
    const RoutineHandle handle{record.id};
    Resume(record);
    return handle;
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    // Cleared before resuming, so the wait found afterwards is one set during this run.
    record.wait = {};
    record.executing = true;
    record.frames.back().resume();
    record.executing = false;
    if (record.stopRequested) End(record);
}

// A coroutine frame cannot be destroyed while its code is running, so a routine that stops itself
// is only marked here and Resume calls End again once it has suspended.
void RoutineScheduler::End(RoutineRecord& record) {
    if (record.executing) {
        record.stopRequested = true;  // ends when it next suspends
        return;
    }
    record.DestroyFrames();
    record.ended = true;
}

template <typename Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    ++walking_;
    // The count is fixed first: routines started during the walk land past it and are not resumed
    // by it. Indexing, unlike iterators, survives the list growing.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *records_[i];
        if (!record.ended && !record.executing && !record.runner->IsDestroyed() && ready(record.wait)) Resume(record);
    }
    --walking_;
    RemoveEnded();
}

void RoutineScheduler::ResumeDue() {
    using Kind = RoutineRecord::WaitKind;
    // A wait due within rounding of the clock is due: frame deltas do not add up exactly.
    constexpr double kClockTolerance = 1e-9;
    const int frame = Time::frameCount();
    const double gameTime = Time::timeAsDouble();
    const double realTime = Time::realtimeAsDouble();
    ResumeWhere([&](const RoutineRecord::Wait& wait) {
        // A wait begun in frame 10 is first considered in frame 11, even if its time is already
        // up.
        if (wait.frame >= frame) return false;  // every wait lasts at least until the next frame
        switch (wait.kind) {
            case Kind::GameTime:
                // With until = 0.3, a clock at 0.2999999999 counts as due.
                return gameTime + kClockTolerance >= wait.until;
            case Kind::RealTime:
                return realTime + kClockTolerance >= wait.until;
            case Kind::NextFrame:
                return true;
            case Kind::RoutineEnd:
                // Find gives null for an ended routine even while its record is still listed, so a
                // waiter later in the list can go on in the same walk.
                return Find(wait.awaited) == nullptr;
            case Kind::EndOfFrame:
            case Kind::Running:
                return false;
        }
        return false;
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the walk: a wait begun at pass 4 resumes in pass 5, while one begun during
    // pass 5 holds 5 and is left for pass 6.
    const std::uint64_t pass = ++endOfFramePass_;
    ResumeWhere([pass](const RoutineRecord::Wait& wait) {
        return wait.kind == RoutineRecord::WaitKind::EndOfFrame && wait.pass < pass;
    });
}

RoutineRecord* RoutineScheduler::Find(std::uint64_t id) const {
    for (const auto& record : records_) {
        if (record->id == id) return record->ended ? nullptr : record.get();
    }
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineRecord* record = Find(handle.id)) End(*record);
    RemoveEnded();
}

bool RoutineScheduler::Matches(const RoutineRecord& record, const Component& runner, Kind kind) {
    if (record.ended || record.runner != &runner) return false;
    switch (kind) {
        case Kind::Routines:
            return !record.delayedCall;
        case Kind::DelayedCalls:
            return record.delayedCall;
        case Kind::Both:
            return true;
    }
    return false;
}

void RoutineScheduler::StopByName(const Component& runner, std::string_view name, Kind kind) {
    for (const auto& record : records_) {
        if (Matches(*record, runner, kind) && record->name == name) End(*record);
    }
    RemoveEnded();
}

void RoutineScheduler::StopAll(const Component& runner, Kind kind) {
    for (const auto& record : records_) {
        if (Matches(*record, runner, kind)) End(*record);
    }
    RemoveEnded();
}

void RoutineScheduler::StopEverything() {
    for (const auto& record : records_) End(*record);
    RemoveEnded();
}

bool RoutineScheduler::AnyRunning(const Component& runner, std::string_view name, Kind kind) const {
    return std::any_of(records_.begin(), records_.end(),
                       [&](const auto& record) { return Matches(*record, runner, kind) && record->name == name; });
}

// A routine marked to stop but still executing counts as running.
std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& record) { return !record->ended; }));
}

void RoutineScheduler::WriteState(StateSink& sink) const {
    sink.BeginPart("Routines");
    for (const auto& record : records_) {
        if (record->ended) continue;
        const RoutineRecord::Wait& wait = record->wait;
        // The kind is written as its enum position, so reordering WaitKind changes the output: a
        // GameTime wait until 2.5 begun in frame 12 gives 1, 2.5, 12.
        const double values[] = {static_cast<double>(wait.kind), wait.until, static_cast<double>(wait.frame)};
        sink.Numbers(record->name.empty() ? std::string_view("routine") : std::string_view(record->name), values);
    }
}

void RoutineScheduler::RemoveEnded() {
    // A walk holds indices and references into the list; ResumeWhere calls this again when its
    // walk is done.
    if (walking_ > 0) return;
    const auto isDone = [](const std::unique_ptr<RoutineRecord>& record) {
        return record->ended && !record->executing;
    };
    if (std::none_of(records_.begin(), records_.end(), isDone)) return;
    // Frames are destroyed only after the list is consistent again: a destructor in a routine's
    // frame may start another routine (or end one, which comes back here with a list of its own).
    std::vector<std::unique_ptr<RoutineRecord>> done = std::move(ending_);
    done.clear();
    std::size_t kept = 0;
    for (auto& record : records_) {
        if (isDone(record)) {
            done.push_back(std::move(record));
        } else {
            // Closes the gaps in start order: A, ended B, C becomes A, C.
            records_[kept++] = std::move(record);
        }
    }
    records_.resize(kept);
    for (const auto& record : done) record->DestroyFrames();
    // Records become spare only after their frames are gone, so a routine started by a frame's
    // destructor cannot take one still being emptied.
    for (auto& record : done) spare_.push_back(std::move(record));
    done.clear();
    // A nested call may have left its own list here; the larger buffer is kept.
    if (done.capacity() > ending_.capacity()) ending_ = std::move(done);
}

}  // namespace engine
