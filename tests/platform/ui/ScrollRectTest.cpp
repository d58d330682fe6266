/*
 * Scrolls two lists by wheel, keys and touch and checks how far each content has moved. Input is
 * set in screen pixels, half the size of the canvas pixels the lists are laid out in, and takes
 * effect when the next frame runs. Offsets grow from 0 at the first row to the content's height
 * less the viewport's, and every way of scrolling is held to that range. The tests also check
 * which list an input belongs to: the one under the pointer, the one last pointed at, or the one a
 * finger went down on.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

using namespace engine;

namespace {

// A canvas twice the screen's size holding two lists side by side: ten rows of 50 pixels in a
// viewport 200 high (300 pixels to scroll), and a short list that fits.
class ScrollLists : public testing::Test {
public:
    static constexpr float kRow = 50.0f;

    // The engine is a member and so already exists when the objects are made here. The closing
    // step runs a first frame, so a test starts with the lists laid out.
    void SetUp() override {
        Screen::SetResolution(640, 360, false);
        GameObject* root = GameObject::Create("Screen");
        root->AddComponent<Canvas>();
        root->AddComponent<RectTransform>();
        tall = List(*root, "Tall", Vector2(300.0f, 360.0f), 10);
        tall->lineStep = 40.0f;
        short_ = List(*root, "Short", Vector2(900.0f, 360.0f), 3);
        engine.Step(engine.frameSeconds());
    }

    // A viewport 200 by 200 centred at `centre` (canvas pixels) with `rows` rows under its content.
    static ScrollRect* List(GameObject& root, const std::string& name, Vector2 centre, int rows) {
        GameObject* viewport = GameObject::Create(name, &root.transform());
        auto* area = viewport->AddComponent<RectTransform>();
        // With both anchors in the parent's lower left corner, the position is the viewport's
        // centre in canvas pixels and the size delta its full size. The tall list therefore covers
        // x 200 to 400 and y 260 to 460.
        area->anchorMin = area->anchorMax = Vector2(0.0f);
        area->anchoredPosition = centre;
        area->sizeDelta = Vector2(200.0f);
        GameObject* content = GameObject::Create("Content", &viewport->transform());
        for (int row = 0; row < rows; ++row) {
            auto* rect = GameObject::Create("Row", &content->transform())->AddComponent<RectTransform>();
            // Anchor and pivot at the top centre make positions count down from the content's top
            // edge, with y pointing up: row 3 has its top at -150.
            rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(0.5f, 1.0f);
            rect->anchoredPosition = Vector2(0.0f, -kRow * static_cast<float>(row));
            rect->sizeDelta = Vector2(180.0f, kRow);
        }
        auto* scroll = viewport->AddComponent<ScrollRect>();
        scroll->content = content->AddComponent<RectTransform>();
        return scroll;
    }

    // Canvas pixels to the screen's (half as large).
    static Vector2 OnScreen(Vector2 canvasPoint) { return canvasPoint * 0.5f; }

    void Frame() { engine.Step(engine.frameSeconds()); }
    void PointAt(Vector2 canvasPoint) {
        InputSystem::Current().SetMousePosition(OnScreen(canvasPoint));
        Frame();
    }
    void Wheel(float notches) {
        InputSystem::Current().Scroll(Vector2(0.0f, notches));
        Frame();
    }
    void Tap(KeyCode key) {
        InputSystem::Current().TapKey(key);
        Frame();
        Frame();
    }

    Engine engine;
    ScrollRect* tall = nullptr;
    ScrollRect* short_ = nullptr;
};

TEST_F(ScrollLists, TheWheelScrollsTheListUnderThePointerWithinItsContent) {
    EXPECT_FLOAT_EQ(tall->maxOffset(), 300.0f);
    EXPECT_FLOAT_EQ(short_->maxOffset(), 0.0f);
    PointAt(Vector2(300.0f, 360.0f));
    // Two notches of 40 pixels give 80. The next turn asks for 800 more and is cut at 300, and the
    // last asks for 1200 back and is cut at 0.
    Wheel(-2.0f);  // toward the user: further down the list
    EXPECT_FLOAT_EQ(tall->offset(), 80.0f);
    EXPECT_FLOAT_EQ(tall->content->ScreenRect().max().y, 460.0f + 80.0f) << "the content moves up by the offset";
    Wheel(-20.0f);
    EXPECT_FLOAT_EQ(tall->offset(), 300.0f) << "stops at the last row";
    Wheel(30.0f);
    EXPECT_FLOAT_EQ(tall->offset(), 0.0f) << "stops at the first row";

    PointAt(Vector2(600.0f, 360.0f));  // between the lists
    Wheel(-2.0f);
    EXPECT_FLOAT_EQ(tall->offset(), 0.0f) << "a wheel away from the list leaves it";
    PointAt(Vector2(900.0f, 360.0f));
    Wheel(-2.0f);
    EXPECT_FLOAT_EQ(short_->offset(), 0.0f) << "a list that fits does not move";
}

TEST_F(ScrollLists, TheKeysScrollTheListPointedAtLastByLinesAndPages) {
    // The list has 300 pixels to scroll, so an offset still at 0 means that the key was not taken.
    Tap(KeyCode::DownArrow);
    EXPECT_FLOAT_EQ(tall->offset(), 0.0f) << "no list has the keys before the pointer visits one";
    PointAt(Vector2(300.0f, 360.0f));
    PointAt(Vector2(600.0f, 600.0f));  // the pointer leaves: the list keeps the keys
    Tap(KeyCode::DownArrow);
    EXPECT_FLOAT_EQ(tall->offset(), 40.0f);
    Tap(KeyCode::PageDown);
    // The viewport's 200 less the line step of 40 is 160, so one line stays in view across a page.
    EXPECT_FLOAT_EQ(tall->offset(), 40.0f + 160.0f) << "a page is the viewport less a line";
    Tap(KeyCode::UpArrow);
    EXPECT_FLOAT_EQ(tall->offset(), 160.0f);
    Tap(KeyCode::PageUp);
    EXPECT_FLOAT_EQ(tall->offset(), 0.0f);

    PointAt(Vector2(900.0f, 360.0f));  // the other list takes the keys
    Tap(KeyCode::DownArrow);
    // Had the tall list kept the keys, it would now be at 40. The short list cannot move, so
    // hasKeys() is the only sign that it took them.
    EXPECT_FLOAT_EQ(tall->offset(), 0.0f);
    EXPECT_TRUE(short_->hasKeys());
}

TEST_F(ScrollLists, AFingerThatWentDownOnTheListDragsIt) {
    TouchScreen& touches = InputSystem::Current().touchScreen();
    touches.Begin(0, OnScreen(Vector2(300.0f, 300.0f)));
    // A frame runs between the touch and its movement, so the list sees where the finger went down
    // before it has to follow it.
    Frame();
    touches.Move(0, OnScreen(Vector2(300.0f, 420.0f)));  // up by 120 canvas pixels
    Frame();
    EXPECT_FLOAT_EQ(tall->offset(), 120.0f);
    // 580 further up would make 700, which is cut at 300. The point lies above the canvas and
    // level with the short list's columns, yet the drag stays with the list it began on.
    touches.Move(0, OnScreen(Vector2(900.0f, 1000.0f)));  // off the list, still dragging it
    Frame();
    EXPECT_FLOAT_EQ(tall->offset(), 300.0f);
    touches.End(0);
    Frame();

    touches.Begin(1, OnScreen(Vector2(600.0f, 300.0f)));  // down beside the list
    Frame();
    // The finger moves down because the list is at its end: a drag of 200 would bring it back to
    // 100, while an upward one would be cut and prove nothing.
    touches.Move(1, OnScreen(Vector2(600.0f, 100.0f)));
    Frame();
    EXPECT_FLOAT_EQ(tall->offset(), 300.0f);
}

TEST_F(ScrollLists, AListThatLosesRowsKeepsItsOffsetWithinTheRest) {
    tall->SetOffset(300.0f);
    // Rows 5 to 9 stay as children but are inactive and no longer count: five rows of 50 less the
    // viewport's 200 leave 50 to scroll. The offset is brought within that on the next frame.
    for (int row = 5; row < 10; ++row) tall->content->transform().GetChild(row)->gameObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(tall->maxOffset(), 50.0f);
    EXPECT_FLOAT_EQ(tall->offset(), 50.0f);
    // NaN fails every ordered comparison, so a plain clamp could let it through. The old offset
    // has to stand.
    tall->SetOffset(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(tall->offset(), 50.0f);
}

}  // namespace
