#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScale.h"

using namespace engine;

namespace {

RectTransform* Element(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
}

TEST(RectTransform, ElementsAreLaidOutThroughTheirParentsUpToTheCanvas) {
    Engine engine;
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    RectTransform* rootRect = root->AddComponent<RectTransform>();
    EXPECT_EQ(rootRect->ScreenRect(), (Rect{{0, 0}, {1280, 720}}));

    RectTransform* panel = Element("Panel", &root->transform());
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {-20, -20};
    EXPECT_EQ(panel->ScreenRect(), (Rect{{10, 10}, {1260, 700}}));

    RectTransform* label = Element("Label", &panel->transform());
    label->sizeDelta = {100, 50};
    label->anchoredPosition = {10, 0};
    EXPECT_EQ(label->ScreenRect().center(), Vector2(650, 360));

    RectTransform* corner = Element("Corner", &panel->transform());
    corner->SetAnchors({1, 0});
    corner->pivot = {1, 0};
    corner->sizeDelta = {40, 30};
    EXPECT_EQ(corner->ScreenRect(), (Rect{{1230, 10}, {40, 30}}));

    // An element directly under the canvas object without a rect of its own still sees the canvas.
    GameObject* plain = GameObject::Create("Group", &root->transform());
    RectTransform* inGroup = Element("Item", &plain->transform());
    inGroup->SetAnchors({0.5f, 0.5f});
    EXPECT_EQ(inGroup->ScreenRect().center(), Vector2(640, 360));
}

// A canvas is the window at the interface's scale: as tall as the reference in a wide window and
// wider, so its right-anchored elements move out to the window's edge; a HUD's at its own scale.
TEST(RectTransform, ACanvasCoversTheWindowAtTheInterfacesScale) {
    Engine engine;
    GameObject* root = GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    RectTransform* corner = Element("Corner", &root->transform());
    corner->SetAnchors({1, 1});
    corner->pivot = {1, 1};
    corner->sizeDelta = {100, 50};
    EXPECT_EQ(corner->ScreenRect(), (Rect{{1180, 670}, {100, 50}})) << "the reference headless";

    UiScale::Current().SetWindowSize({2560, 1080});
    EXPECT_FLOAT_EQ(UiScale::Current().canvasScale(false), 1.5f);
    EXPECT_EQ(canvas->size(), Vector2(2560.0f / 1.5f, 720));
    EXPECT_EQ(corner->ScreenRect().max(), canvas->size());

    UiScale::Current().SetWindowSize({800, 600});
    EXPECT_EQ(canvas->size(), Vector2(1280, 960));
    canvas->hud = true;
    UiScale::Current().SetHudScale(1.25f);
    EXPECT_FLOAT_EQ(UiScale::Current().canvasScale(true), 0.625f * 1.25f);
    EXPECT_EQ(canvas->size(), Vector2(1024, 768));
}

}  // namespace
