// Every menu screen, at the canvas size each of five windows gives it, keeps its controls inside
// the canvas and never lets two of them overlap: a control of a scrolling list counts only for
// the part its list shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "content/MenuFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiScale.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

struct Control {
    std::string name;
    Rect rect;
};

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.min, b.min);
    const Vector2 high = glm::min(a.max(), b.max());
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    return Rect{low, high - low};
}

bool Operable(const GameObject& object) {
    for (const engine::Selectable* control :
         {static_cast<const engine::Selectable*>(object.GetComponent<engine::Button>()),
          static_cast<const engine::Selectable*>(object.GetComponent<engine::Slider>()),
          static_cast<const engine::Selectable*>(object.GetComponent<engine::InputField>())}) {
        if (control != nullptr && control->IsInteractable()) return true;
    }
    return false;
}

// The operable controls under `object`, each cut to the list it scrolls in (`list`), if any; one
// scrolled out of its list's view counts for nothing.
void Collect(const GameObject& object, std::optional<Rect> list, std::vector<Control>& controls) {
    if (!object.activeInHierarchy()) return;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect != nullptr && Operable(object)) {
        const std::optional<Rect> shown = list ? Overlap(rect->ScreenRect(), *list) : rect->ScreenRect();
        if (shown) controls.push_back({object.name(), *shown});
    }
    if (rect != nullptr && object.GetComponent<engine::ScrollRect>() != nullptr) {
        list = list ? Overlap(*list, rect->ScreenRect()).value_or(Rect{}) : rect->ScreenRect();
    }
    for (const engine::Transform* child : object.transform().children()) Collect(child->gameObject(), list, controls);
}

struct Screen {
    const char* path;   // the resource opened in place of the main menu; empty: the main menu
    const char* press;  // a button pressed once it has opened (a store panel); may be empty
};

struct Window {
    Screen screen;
    Vector2 size;
};

class MenuLayoutTest : public test::MenuFixture, public ::testing::WithParamInterface<Window> {};

TEST_P(MenuLayoutTest, ControlsStayInsideTheCanvasAndApart) {
    const Window& window = GetParam();
    engine::UiScale::Current().SetWindowSize(window.size);
    GameObject& root =
        std::string(window.screen.path).empty() ? *GameObject::FindWithTag("MainMenu") : Open(window.screen.path);
    if (!std::string(window.screen.press).empty()) ButtonAt(root, window.screen.press)->Click();
    const auto* canvas = root.GetComponent<engine::Canvas>();
    engine.Step(engine.frameSeconds());  // the lists lay out and place their content

    std::vector<Control> controls;
    Collect(root, std::nullopt, controls);
    ASSERT_FALSE(controls.empty());
    const Rect area = canvas->pixelRect();
    for (std::size_t a = 0; a < controls.size(); ++a) {
        const Rect& rect = controls[a].rect;
        EXPECT_TRUE(area.Contains(rect.min) && area.Contains(rect.max()))
            << controls[a].name << " leaves the canvas: " << rect.min.x << ", " << rect.min.y << " to " << rect.max().x
            << ", " << rect.max().y;
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            EXPECT_FALSE(Overlap(rect, controls[b].rect).has_value())
                << controls[a].name << " overlaps " << controls[b].name;
        }
    }
}

const Screen kScreens[] = {
    {"", ""},
    {"Menus/ModeSelectionMenu", ""},
    {"Menus/LevelSelection", ""},
    {"Menus/LevelSelectionMenu", ""},
    {"Menus/Inventory", ""},
    {"Menus/StoreMenu", "BtnShowPanel0"},
    {"Menus/StoreMenu", "BtnShowPanel1"},
    {"Menus/StoreMenu", "BtnShowPanel2"},
    {"Menus/ChallengePanel", ""},
    {"Menus/PrivacyPolicy", ""},
    {"Menus/LevelPauseMenu", ""},
    {"Menus/LevelFailMenu", ""},
    {"Menus/LevelCLearMenu", ""},
};
const Vector2 kWindows[] = {
    {800.0f, 600.0f}, {1280.0f, 720.0f}, {1920.0f, 1080.0f}, {2560.0f, 1080.0f}, {1280.0f, 1024.0f}};

std::vector<Window> AllWindows() {
    std::vector<Window> all;
    for (const Screen& screen : kScreens) {
        for (const Vector2 size : kWindows) all.push_back({screen, size});
    }
    return all;
}

std::string WindowName(const ::testing::TestParamInfo<Window>& info) {
    std::string name = std::string(info.param.screen.path) + info.param.screen.press;
    if (name.empty()) name = "MainMenu";
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name + "_" + std::to_string(static_cast<int>(info.param.size.x)) + "x" +
           std::to_string(static_cast<int>(info.param.size.y));
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest, ::testing::ValuesIn(AllWindows()), WindowName);

}  // namespace
