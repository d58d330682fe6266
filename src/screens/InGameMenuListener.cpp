#include "screens/InGameMenuListener.h"

#include "device/SoundNames.h"
#include "platform/framework/InGameMenu.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "screens/ScreenServices.h"

void InGameMenuListener::Resume() {
    ScreenServices::Play(Sounds::SelectButton);
    if (player && player->menuDisplayed) player->ToggleMenu();
}

// The menu closes first, giving the time scale back, so the restart fade runs in game time.
void InGameMenuListener::Restart() {
    Resume();
    if (player) player->RestartMap();
}

void InGameMenuListener::Menu() {
    ScreenServices::Play(Sounds::SelectButton);
    Constants.selectedMode = ModeTable::kNoMode;
    // The menu stays up, and the game frozen, until the main menu loads: the key that would close
    // it would also end the routine that leaves.
    if (player && player->InGameMenuComponent) player->InGameMenuComponent->useMenu = false;
    StartCoroutine(ScreenServices::LeaveLevel(loadingPanel, "MainMenu", -1), "Leave");
}
