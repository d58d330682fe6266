#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Time.h"
#include "platform/framework/WeaponFigure.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/WeaponSlots.h"
#include "session/GameManager.h"
#include "window/WindowFixture.h"

namespace {

class WeaponLookWindowTest : public test::WindowFixture {
protected:
    WeaponLookWindowTest() {
        settings.width = 1280;
        settings.height = 720;
    }

    // The pixels of the muzzle flash's colour in the lower right quarter, where the held weapon is.
    int FlashPixelsNearTheWeapon(const std::vector<unsigned char>& picture) const {
        int count = 0;
        for (int y = settings.height / 2; y < settings.height; ++y) {
            for (int x = settings.width / 2; x < settings.width; ++x) {
                if (test::ColoursClose(PixelAt(picture, x, y), engine::WeaponFigure::kMuzzleFlash, 0.03f)) ++count;
            }
        }
        return count;
    }
};

// The pistol fired with the mouse shows its flash at the barrel in the next frame, and the frame
// before holds none of the flash's colour.
TEST_F(WeaponLookWindowTest, APistolShotShowsItsMuzzleFlashByTheWeapon) {
    Load("DreamLand", 2);  // no opening cutscene
    ASSERT_TRUE(SkipFadeIn()) << "the fade-in is over";
    ASSERT_EQ(Constants.enemiesSpawned, 0) << "too late for a quiet level";
    engine::WeaponInventory& inventory = *GameManager::Instance->fpsPlayerComponent->WeaponInventoryComponent;
    engine::InputSystem::Current().SelectWeapon(WeaponSlots::kSideWeapon);
    ASSERT_TRUE(FramesUntil(
        [&inventory] { return inventory.currentWeapon == WeaponSlots::kSideWeapon && !inventory.switching; }, 2.0));
    Frames(10);  // fully raised

    const int sky[2] = {settings.width / 2, settings.height / 5};  // no control there
    ClickAt(sky[0], sky[1] + 40);                                  // the first press captures the pointer for play
    Frames(30);                                                    // past the shot's flash, if that press fired
    const std::vector<unsigned char> before = window->Capture();
    Save("weapon-before-shot", before);
    ASSERT_EQ(FlashPixelsNearTheWeapon(before), 0);

    const int loaded = inventory.CurrentUnit()->bulletsLeft;
    PushButton(sky[0], sky[1], true);
    Frames(1);
    const std::vector<unsigned char> after = window->Capture();
    PushButton(sky[0], sky[1], false);
    Frames(1);
    Save("weapon-shot", after);
    ASSERT_EQ(inventory.CurrentUnit()->bulletsLeft, loaded - 1) << "the press fired once";
    const int flash = FlashPixelsNearTheWeapon(after);
    RecordProperty("muzzleFlashPixels", flash);
    EXPECT_GT(flash, 100);
}

}  // namespace
