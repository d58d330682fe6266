// A press on a closed mode or a locked level of level selection says what opens it, in the
// screen's own message place; a press on an open mode takes the message away.

#include <gtest/gtest.h>

#include <string>

#include "content/MenuFixture.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "profile/ProfileKeys.h"

namespace {

struct LockPress {
    const char* button;   // "Tab/Name" under the screen
    int unlockedModeOne;  // levels of mode 1 unlocked before the screen opens
    const char* message;  // what the message shows; empty: no message
};

class LockMessageTest : public test::MenuFixture, public ::testing::WithParamInterface<LockPress> {};

TEST_P(LockMessageTest, APressSaysWhatOpensIt) {
    const LockPress& press = GetParam();
    engine::Prefs().SetInt(Keys::UnlockedLevelsM(1), press.unlockedModeOne);
    engine::Prefs().SetInt(Keys::CurrentLevelM(1), 1);
    engine::GameObject& screen = Open("Menus/LevelSelection");
    engine::Button* button = ButtonAt(screen, press.button);
    ASSERT_NE(button, nullptr) << press.button;
    button->Click();
    engine.Step(engine.frameSeconds());
    engine::GameObject* message = Named(screen, "LockMessage");
    if (std::string(press.message).empty()) {
        EXPECT_EQ(message, nullptr);
        return;
    }
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(Named(*message, "Message")->GetComponent<engine::Text>()->text, press.message);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, LockMessageTest,
    ::testing::Values(LockPress{"BtnSelectMode2", 1, "Clear 5 levels of Mode 1 to unlock"},
                      LockPress{"BtnSelectMode5", 1, "Clear 5 levels of Mode 4 to unlock"},
                      LockPress{"BtnSelectMode2", 6, ""},  // open once five levels of mode 1 are cleared
                      LockPress{"Mode1/Lock2", 1, "Clear Level 1 to unlock"},
                      LockPress{"Mode1/Lock24", 3, "Clear Level 23 to unlock"}, LockPress{"BtnSelectMode1", 1, ""}));

// The message stays in its place until an open mode is chosen.
TEST_F(LockMessageTest, ChoosingAnOpenModeTakesTheMessageAway) {
    engine::GameObject& screen = Open("Menus/LevelSelection");
    ButtonAt(screen, "BtnSelectMode3")->Click();
    ASSERT_NE(Named(screen, "LockMessage"), nullptr);
    ButtonAt(screen, "BtnSelectMode1")->Click();
    EXPECT_EQ(Named(screen, "LockMessage"), nullptr);
}

}  // namespace
