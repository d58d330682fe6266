// The interface at the window's scale: a canvas covers the window at one scale in both
// directions, its anchors spreading the layout along the longer side, a resize lays it out again
// at once, and the pointer presses what is drawn where it is drawn.

#include "platform/core/GameObject.h"
#include "platform/ui/UiScale.h"
#include "window/WindowFixture.h"

namespace {

struct Proportions {
    int width;
    int height;

    friend void PrintTo(const Proportions& size, std::ostream* out) { *out << size.width << 'x' << size.height; }
};

class WindowScaleTest : public test::WindowFixture, public ::testing::WithParamInterface<Proportions> {
protected:
    WindowScaleTest() {
        settings.width = GetParam().width;
        settings.height = GetParam().height;
    }

    // Checks the main menu's Play button (280 x 56 at the reference) and gold (its centre 96 px in
    // from the right edge: a 24 px margin and half its 144 px box) at the window's scale, then
    // opens the settings with a click.
    void ExpectTheMainMenuAtItsScale() {
        const float factor =
            std::min(static_cast<float>(window->size().x) / 1280.0f, static_cast<float>(window->size().y) / 720.0f);
        const SDL_Rect play = WindowRect("BtnPlay");
        EXPECT_NEAR(play.w, 280.0f * factor, 1.0f);
        EXPECT_NEAR(play.h, 56.0f * factor, 1.0f);
        const SDL_Rect gold = WindowRect("TotalGold");
        EXPECT_NEAR(window->size().x - (gold.x + gold.w / 2), 96.0f * factor, 1.0f) << "anchored to the right";
        Click("BtnSettings");
        EXPECT_TRUE(FramesUntil([] { return engine::GameObject::Find("SettingsMenu") != nullptr; }, 1.0))
            << "the click landed on Settings";
    }
};

TEST_P(WindowScaleTest, TheMainMenuKeepsItsProportionsAndTakesClicksWhereItIsDrawn) {
    Load("MainMenu");
    ExpectTheMainMenuAtItsScale();
}

TEST_P(WindowScaleTest, AResizeLaysTheInterfaceOutAgainAtOnce) {
    Load("MainMenu");
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 900);
    Frames(1);
    ASSERT_EQ(window->size(), glm::ivec2(1000, 900));
    EXPECT_EQ(engine::UiScale::Current().windowSize(), engine::Vector2(1000.0f, 900.0f));
    ExpectTheMainMenuAtItsScale();
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowScaleTest, ::testing::Values(Proportions{2560, 1080}, Proportions{800, 600}),
                         [](const ::testing::TestParamInfo<Proportions>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
