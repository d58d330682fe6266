#include <gtest/gtest.h>

#include "combat/CutsceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "screens/HudMenuListener.h"
#include "content/ContentFixture.h"

namespace {

class LevelSetPiecesTest : public test::ContentFixture {};

TEST_F(LevelSetPiecesTest, Debug) {
    LoadMission("DreamLand", 3);
    for (int i = 0; i < 10; ++i) {
        engine.RunFor(0.4);
        const auto* hud = HudMenuListener::Instance.Get();
        printf("t=%.2f skip=%d cut=%d mgr=%d main=%d mounted=%d\n", engine::Time::time(),
               engine::GameObject::Find("BtnSkipCutScene") != nullptr, engine::GameObject::Find("Cutscene") != nullptr,
               CutsceneManager::Instance.Get() != nullptr, hud && hud->HUD_Main->activeSelf(),
               hud && hud->HUD_MountedGun->activeSelf());
    }
}

}  // namespace
