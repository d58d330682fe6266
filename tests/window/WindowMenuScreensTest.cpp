#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "window/WindowFixture.h"

namespace {

using test::ColoursClose;

class WindowMenuScreensTest : public test::WindowFixture {
protected:
    // Whether the pointer could hit any graphic of the object `name` (as last drawn).
    bool Hittable(const std::string& name) {
        const engine::GameObject* object = engine::GameObject::Find(name);
        const auto& hits = window->pointer().hits();
        return object != nullptr && std::any_of(hits.begin(), hits.end(), [object](const engine::UiHit& hit) {
                   return hit.graphic && &hit.graphic->gameObject() == object;
               });
    }
    void MovePointerTo(const std::string& name) {
        const SDL_Rect rect = WindowRect(name);
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = rect.x + rect.w / 2;
        event.motion.y = rect.y + rect.h / 2;
        SDL_PushEvent(&event);
        Frames(1);
    }
    void Wheel(int notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        SDL_PushEvent(&event);
        Frames(1);
    }
    void OpenChallengesNamed(const std::string& name) {
        Load("MainMenu");
        Click("BtnChallenges");
        ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("ChallengePanel") != nullptr; }, 1.0));
        Frames(2);
        Click("NameInput");
        PushText(name);
        Frames(1);
        Click("BtnStoreName");
        Frames(2);
    }
};

// The last of the 23 challenge rows lies below the list's box: it is neither drawn nor pressable
// there until the wheel over the list brings it up.
TEST_F(WindowMenuScreensTest, TheChallengeRowsScrollWithTheWheelAndOnlyTheShownOnesCanBeHit) {
    OpenChallengesNamed("Ada");
    ASSERT_EQ(engine::GameObject::Find("NameInputPanel"), nullptr);
    EXPECT_TRUE(Hittable("Challenge0"));
    EXPECT_FALSE(Hittable("Challenge22"));

    MovePointerTo("ScrollView");
    for (int notch = 0; notch < 30; ++notch) Wheel(-1);
    const auto* list = engine::GameObject::Find("ScrollView")->GetComponent<engine::ScrollRect>();
    EXPECT_GT(list->offset(), 0.0f);
    EXPECT_FLOAT_EQ(list->offset(), list->maxOffset());
    EXPECT_TRUE(Hittable("Challenge22"));
    EXPECT_FALSE(Hittable("Challenge0"));
    Save("challenges-scrolled", window->Capture());
}

// A row's trophy is drawn as a cup: its middle in the icon's yellow, its top corner in the row's
// colour (a sprite the window does not know fills its whole box).
TEST_F(WindowMenuScreensTest, AChallengeRowShowsItsTrophyAsAShape) {
    OpenChallengesNamed("Ada");
    const std::vector<unsigned char> picture = window->Capture();
    const engine::GameObject* row = engine::GameObject::Find("Challenge0");
    ASSERT_NE(row, nullptr);
    const engine::Transform* icon = row->transform().Find("Icon");
    ASSERT_NE(icon, nullptr);
    const engine::Rect area = icon->GetComponent<engine::RectTransform>()->ScreenRect();
    const float scale = static_cast<float>(kWidth) / 1280.0f;
    const auto x = [scale](float canvasX) { return static_cast<int>(canvasX * scale); };
    const auto y = [scale](float canvasY) { return kHeight - 1 - static_cast<int>(canvasY * scale); };
    EXPECT_TRUE(ColoursClose(PixelAt(picture, x(area.center().x), y(area.center().y)), engine::Color::yellow, 0.1f));
    EXPECT_TRUE(ColoursClose(PixelAt(picture, x(area.min.x + 1.0f), y(area.max().y - 1.0f)),
                             row->GetComponent<engine::Image>()->color, 0.05f));
}

// With the privacy text open over the main menu, a click where a menu button sits behind it
// reaches nothing below.
TEST_F(WindowMenuScreensTest, AClickOnThePrivacyPanelDoesNotReachTheMenuBelow) {
    Load("MainMenu");
    Click("BtnPrivacyPolicy");
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("PrivacyPolicy") != nullptr; }, 1.0));
    engine::LogCapture log;
    Click("BtnMoreGames");
    EXPECT_FALSE(log.Contains("Opening link")) << "the click went through to More Games";
    EXPECT_NE(engine::GameObject::Find("PrivacyPolicy"), nullptr);
    Click("BtnClose");
    Frames(2);
    Click("BtnMoreGames");
    EXPECT_TRUE(log.Contains("Opening link")) << "the menu answers again once the panel has closed";
}

}  // namespace
