// The mounted gun's lines of the transcript in level 3, in-process: the player handed to the gun
// by the opening cutscene is mounted once, and leaves it only through the gun's own leave button;
// a screen that hides the gun's HUD is no unmount.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "bot/Autoplay.h"
#include "bot/AutoplayLevelStart.h"
#include "bot/AutoplaySetPieceWatch.h"
#include "bot/Transcript.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "screens/HudMenuListener.h"
#include "support/FreshConstants.h"

namespace {

class MountedGunLines : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineSettings settings;
        settings.frameSeconds = Autoplay::kFrameSeconds;
        engine_ = std::make_unique<engine::Engine>(settings);
        test::ResetConstants();
        engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        GameContent::Register();
        AutoplayLevelStart::Prepare(1, 3);
        engine::SceneManager::LoadScene("DreamLand");
        Run(0.5);
    }

    void Run(double seconds) {
        for (double run = 0.0; run < seconds; run += Autoplay::kFrameSeconds) {
            engine_->Step(Autoplay::kFrameSeconds);
            watch_.Observe();
        }
    }

    static void Press(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->GetComponent<engine::Button>()->Click()) << name;
    }

    std::string Lines() const { return out_.str(); }

    std::unique_ptr<engine::Engine> engine_;
    std::ostringstream out_;
    Transcript transcript_{out_, false};
    AutoplaySetPieceWatch watch_{transcript_};
};

TEST_F(MountedGunLines, TheGunIsLeftOnlyThroughItsLeaveButtonAndOnce) {
    Press("BtnSkipCutScene");
    Run(1.0);
    HudMenuListener& hud = *HudMenuListener::Instance;
    ASSERT_TRUE(hud.HUD_MountedGun->activeSelf());
    hud.HideAllUI();  // as the end screens and the pause screen do
    Run(0.5);
    hud.ShowUIMounted();
    Run(0.5);
    EXPECT_EQ(Lines().find("unmounted"), std::string::npos) << Lines();

    Press("BtnUnMount");
    Press("BtnUnMount");  // a second press while the first unmount fades
    Run(2.0);
    hud.HideAllUI();
    Run(0.5);
    const std::string lines = Lines();
    const std::size_t mounted = lines.find("] mounted gun: mounted\n");
    ASSERT_NE(mounted, std::string::npos) << lines;
    EXPECT_EQ(lines.find("] mounted gun: mounted\n", mounted + 1), std::string::npos) << lines;
    const std::size_t left = lines.find("] mounted gun: unmounted\n");
    ASSERT_NE(left, std::string::npos) << lines;
    EXPECT_EQ(lines.find("unmounted", left + 30), std::string::npos) << lines;
}

}  // namespace
