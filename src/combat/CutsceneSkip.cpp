/*
 * Turns a press of the skip button into a SkipCutScene call on whichever handler is current, and
 * watches the HUD each frame to decide when the button's object is destroyed.
 */
#include "combat/CutsceneSkip.h"

#include "combat/AnimationHandler.h"
#include "combat/CutsceneManager.h"
#include "player/ScreenHold.h"
#include "screens/HudMenuListener.h"

namespace {

// Either layout counts. Without a HUD listener the answer is false, which Update takes as hidden.
bool HudLayoutShown() {
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    return hud && ((hud->HUD_Main && hud->HUD_Main->activeSelf()) ||
                   (hud->HUD_MountedGun && hud->HUD_MountedGun->activeSelf()));
}

}  // namespace

void CutsceneSkip::Skip() {
    // While this reference resolves, it takes the press alone and the waking is not looked at.
    if (AnimationHandler* events = opening.Get()) {
        events->SkipCutScene();
        return;
    }
    const CutsceneManager* manager = CutsceneManager::Instance.Get();
    const bool gliding = manager && manager->snapCameraToPosition;
    if (AnimationHandler* events = waking.Get(); events && events->gameObject().activeSelf() && !gliding)
        events->SkipCutScene();
}

// The HUD is up before the cutscene takes the view; its return after that ends the cutscene.
void CutsceneSkip::Update() {
    const bool shown = HudLayoutShown();
    if (!shown) hudHidden_ = true;
    if (shown && hudHidden_) {
        Destroy(&gameObject());
        return;
    }
    if (button) button->SetActive(!ScreenHold::held());
}
