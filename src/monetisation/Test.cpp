/*
 * Forwards each button press to the manager method of that kind through one shared helper.
 */
#include "monetisation/Test.h"

#include "monetisation/Kro_AdsManager.h"

namespace {

// Runs `operation` on the manager, if there is one.
void OnManager(void (Kro_AdsManager::*operation)()) {
    // Instance may create the manager on this press, and returns null if it can't; the press then
    // does nothing.
    if (Kro_AdsManager* manager = Kro_AdsManager::Instance()) (manager->*operation)();
}

}  // namespace

void Test::ShowInter() { OnManager(&Kro_AdsManager::ShowInter); }
void Test::ShowBanner() { OnManager(&Kro_AdsManager::ShowBanner); }
void Test::ShowBannerLeft() { OnManager(&Kro_AdsManager::ShowRectBannerBotLeft); }
void Test::HideBanner() { OnManager(&Kro_AdsManager::HideBanner); }
void Test::ShowNetworkBAd() { OnManager(&Kro_AdsManager::ShowNetworkBAd); }
