/*
 * Copies the HUD's visibility onto this object's children; without a `hud` they are all hidden.
 */
#include "screens/CombatCues.h"

#include "platform/core/GameObject.h"
#include "screens/HudMenuListener.h"

namespace {

bool LayoutShown(const engine::Ref<engine::GameObject>& layout) { return layout && layout->activeSelf(); }

}  // namespace

void CombatCues::LateUpdate() {
    const bool shown = hud && (LayoutShown(hud->HUD_Main) || LayoutShown(hud->HUD_MountedGun));
    // This object itself stays active, so it keeps being updated and can show the children again.
    for (engine::Transform* child : transform().children()) {
        if (child->gameObject().activeSelf() != shown) child->gameObject().SetActive(shown);
    }
}
