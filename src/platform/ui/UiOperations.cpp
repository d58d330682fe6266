/*
 * Counts how deeply operations nest: the depth rises before the listeners run, so only the
 * outermost scope announces its operation.
 */
#include "platform/ui/UiOperations.h"

#include "platform/core/Engine.h"

namespace engine {

UiOperations& UiOperations::Get() { return Engine::Current().System<UiOperations>(); }

UiOperations::Scope::Scope(Selectable& control, const UiOperation& operation) {
    UiOperations& hub = Get();
    if (hub.depth_++ == 0) hub.operated.Invoke(control, operation);
}

UiOperations::Scope::~Scope() { --Get().depth_; }

}  // namespace engine
