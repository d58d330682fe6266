// The main menu scene carries the resolution scaler: the render is lowered on the first visit
// only, and one scaler lives however often the menu opens.

#include <gtest/gtest.h>

#include "content/MenuFixture.h"
#include "device/ResolutionScaler.h"
#include "platform/services/Screen.h"

namespace {

using MainMenuResolutionTest = test::MenuFixture;

TEST_F(MainMenuResolutionTest, TheMainMenuScalesTheRenderOnceHoweverOftenItOpens) {
    EXPECT_EQ(engine::Screen::width(), 1440);
    EXPECT_EQ(engine::Screen::height(), 810);
    for (int visit = 0; visit < 2; ++visit) {
        engine::SceneManager::LoadScene("MainMenu");
        engine.RunFor(0.1);
    }
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ResolutionScaler>().size(), 1u);
    EXPECT_EQ(engine::Screen::width(), 1440);
}

}  // namespace
