/*
 * Decides whether a control accepts a player's action, testing its own state before its canvas.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled() || IsDestroyed()) return false;
    const auto* canvas = GetComponentInParent<Canvas>();
    // Only a disabled canvas blocks; having none does not.
    return canvas == nullptr || canvas->enabled();
}

}  // namespace engine
