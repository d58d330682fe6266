#pragma once
// FunctionGuard: calls its function when it goes out of scope. A routine that must undo what it
// did declares one right after doing it: stopping a routine (its runner deactivated or
// destroyed, a stop by handle, by name or of all) destroys its frame, so the undo runs whether
// the routine ends or is stopped, exactly once.
//
//   Routine WeaponUnit::ReloadCycles() {
//       reloading = true;
//       const FunctionGuard reloaded([this] { reloading = false; });
//       co_await WaitForSeconds(reloadTime);
//       ...
//   }

#include <utility>

namespace engine {

template <typename Function>
class [[nodiscard]] FunctionGuard {
public:
    explicit FunctionGuard(Function function) : function_(std::move(function)) {}
    FunctionGuard(const FunctionGuard&) = delete;
    FunctionGuard& operator=(const FunctionGuard&) = delete;
    ~FunctionGuard() { function_(); }

private:
    Function function_;
};

}  // namespace engine
