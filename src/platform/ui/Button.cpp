/*
 * Runs a button's click listeners inside a UiOperations scope that lasts until they have returned.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UiOperations.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    const UiOperations::Scope operation(*this, {.kind = UiOperation::Kind::Click, .value = 0.0f, .text = {}});
    onClick.Invoke();
    return true;
}

}  // namespace engine
