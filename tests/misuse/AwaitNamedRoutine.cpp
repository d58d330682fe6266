// Awaiting a routine held in a variable must not compile, and the error must name the fix.
// ctest compiles this file with the build's compiler: as it stands it compiles; with
// FPS_MISUSE defined it must fail with that message.
#include <utility>

#include "platform/core/Routine.h"

using engine::Routine;

Routine Child() { co_return; }

Routine AwaitsTheCall() { co_await Child(); }

Routine AwaitsTheMovedRoutine() {
    Routine child = Child();
    co_await std::move(child);
}

#ifdef FPS_MISUSE
Routine AwaitsTheNamedRoutine() {
    Routine child = Child();
    co_await child;
}
#endif
