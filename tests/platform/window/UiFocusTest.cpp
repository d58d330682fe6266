/*
 * Checks how a focus travels over a screen's controls by direction, by drawing order, and through
 * press and back. The fixture creates the controls and writes their rectangles straight into the
 * pointer's hit list, so no renderer is involved. A test refreshes the focus from that list, acts
 * on it, then compares the focused control's name and the log of clicks. Whatever a test changes
 * on the screen is followed by a refresh before the focus is used again.
 */
#include "platform/window/UiFocus.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace {

// A small screen as the renderer leaves it in the pointer's hit list (window pixels, y down):
//
//   BtnBack
//                         Play          Coins
//        Info             Survival
//                         Exit
class FocusScreen : public testing::Test {
protected:
    void SetUp() override {
        screen = NewCanvas("Screen");
        // The order of these calls is the drawing order that Next follows, whatever the positions:
        // Coins shares a row with Play but comes three steps after it, and a step forward from
        // Info, the last, wraps to BtnBack.
        AddButton("BtnBack", *screen, {10, 10}, {90, 40});
        AddButton("Play", *screen, {270, 100}, {370, 140});
        AddButton("Survival", *screen, {270, 160}, {370, 200});
        AddButton("Exit", *screen, {270, 220}, {370, 260});
        AddButton("Coins", *screen, {500, 100}, {600, 140});
        AddButton("Info", *screen, {100, 170}, {200, 190});
    }

    GameObject* NewCanvas(const std::string& name) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<Canvas>();
        return root;
    }
    // An element with an image drawn at (min, max), in drawing order.
    GameObject* AddElement(const std::string& name, GameObject& parent, Vector2 min, Vector2 max) {
        GameObject* element = GameObject::Create(name, &parent.transform());
        // Appending makes each new element the topmost one so far, which is how a panel added
        // later can cover an earlier button.
        pointer.hits().push_back(UiHit{element->AddComponent<Image>(), min, max, 1.0f});
        return element;
    }
    Button* AddButton(const std::string& name, GameObject& parent, Vector2 min, Vector2 max) {
        Button* button = AddElement(name, parent, min, max)->AddComponent<Button>();
        // The name is captured by value because the argument may be a temporary that is gone by
        // the time of the click. The trailing space keeps successive clicks apart and in order
        // within one string.
        button->onClick.AddListener([this, name] { clicked += name + " "; });
        return button;
    }
    std::string Focused() const {
        const Selectable* control = focus.focused();
        return control != nullptr ? control->gameObject().name() : "none";
    }
    // Refreshes as a frame does and steps the shown focus through the screen to `name`.
    void FocusOn(const std::string& name) {
        focus.Refresh(pointer, true);
        focus.Show();
        // Ten steps are more than a full lap of the six or seven controls, so the loop ends even
        // when the name cannot be reached. From Play, for example, BtnBack takes five steps:
        // Survival, Exit, Coins, Info, BtnBack.
        for (int step = 0; step < 10 && Focused() != name; ++step) focus.Next(false);
        ASSERT_EQ(Focused(), name);
    }

    // Declared first, so the engine exists before the other members and SetUp's objects, and is
    // destroyed after those members.
    Engine engine;
    UiPointer pointer;
    UiFocus focus;
    GameObject* screen = nullptr;
    std::string clicked;
};

struct Step {
    const char* from;
    FocusDirection direction;
    // Equal to `from` where nothing lies in that direction and the focus has to stay put.
    const char* to;
};

TEST_F(FocusScreen, MovesToTheNearestControlInADirectionPreferringItsOwnColumnOrRow) {
    // Play spans y 100 to 140, as does Coins, so Right has a match in its own row. Left has none:
    // Info's right edge is 70 pixels away and BtnBack's 180, so Info wins. Coins has nothing below
    // it in its column and falls back to Survival.
    const Step steps[] = {
        {"Play", FocusDirection::Down, "Survival"},   {"Play", FocusDirection::Right, "Coins"},
        {"Play", FocusDirection::Left, "Info"},       {"Play", FocusDirection::Up, "BtnBack"},
        {"Survival", FocusDirection::Up, "Play"},     {"Survival", FocusDirection::Left, "Info"},
        {"Survival", FocusDirection::Down, "Exit"},   {"Coins", FocusDirection::Left, "Play"},
        {"Coins", FocusDirection::Down, "Survival"},  {"Exit", FocusDirection::Down, "Exit"},
        {"BtnBack", FocusDirection::Left, "BtnBack"}, {"Info", FocusDirection::Right, "Survival"},
    };
    for (const Step& step : steps) {
        FocusOn(step.from);
        focus.Move(step.direction);
        EXPECT_EQ(Focused(), step.to) << "from " << step.from << " " << static_cast<int>(step.direction);
    }
}

TEST_F(FocusScreen, ShowsOnTheFirstPressOnTheFirstControlThatIsNoBackButtonAndHidesWithTheMouse) {
    focus.Refresh(pointer, true);
    EXPECT_EQ(Focused(), "none");
    // The return value tells whether a control was really pressed, so the first call gives false
    // and leaves the click log empty.
    EXPECT_FALSE(focus.Press()) << "a press on a hidden focus only shows it";
    EXPECT_EQ(Focused(), "Play");
    EXPECT_EQ(clicked, "");
    EXPECT_TRUE(focus.Press());
    EXPECT_EQ(clicked, "Play ");

    focus.Hide();
    focus.Move(FocusDirection::Down);
    EXPECT_EQ(Focused(), "Play") << "shown again where it was, not moved";
    focus.Refresh(pointer, false);
    EXPECT_EQ(Focused(), "none") << "in play";
}

TEST_F(FocusScreen, TabStepsInDrawingOrderAndWraps) {
    FocusOn("Info");
    focus.Next(false);
    EXPECT_EQ(Focused(), "BtnBack");
    focus.Next(true);
    EXPECT_EQ(Focused(), "Info");
    focus.Next(true);
    EXPECT_EQ(Focused(), "Coins");
}

// Only what a click could reach counts: a control under a later drawn panel, one that cannot be
// operated, and the screens below the topmost screen with controls are passed over.
TEST_F(FocusScreen, PassesOverCoveredAndInoperableControlsAndTheScreensBelow) {
    // The cover reaches 10 pixels past Exit on every side and carries no control itself, so Down
    // from Survival finds nothing to land on.
    AddElement("Cover", *screen, {260, 210}, {380, 270});  // over Exit
    GameObject::Find("Coins")->GetComponent<Button>()->interactable = false;
    FocusOn("Survival");
    focus.Move(FocusDirection::Down);
    EXPECT_EQ(Focused(), "Survival");
    focus.Move(FocusDirection::Right);
    EXPECT_EQ(Focused(), "Survival");

    GameObject* popup = NewCanvas("Popup");
    AddButton("BtnClose", *popup, {200, 280}, {300, 320});
    AddButton("Ok", *popup, {340, 280}, {440, 320});
    // Survival lost its place to the popup, and the focus lands on Ok although BtnClose was drawn
    // first, because a back button is not the starting choice.
    focus.Refresh(pointer, true);
    EXPECT_EQ(Focused(), "Ok") << "the focus moves onto the popup";
    // Survival and Play lie above Ok and overlap its column, so only their being on a lower screen
    // keeps the focus here.
    focus.Move(FocusDirection::Up);
    EXPECT_EQ(Focused(), "Ok");
    EXPECT_TRUE(focus.Back());
    EXPECT_EQ(clicked, "BtnClose ") << "back is the popup's own";
}

TEST_F(FocusScreen, BackPressesTheScreensBackButtonWhereverTheFocusIsAndNothingWithoutOne) {
    FocusOn("Exit");
    EXPECT_TRUE(focus.Back());
    EXPECT_EQ(clicked, "BtnBack ");

    // The test leaves the button's entry in the hit list, so the refresh has to notice from the
    // object itself that it is inactive.
    GameObject::Find("BtnBack")->SetActive(false);
    focus.Refresh(pointer, true);
    EXPECT_FALSE(focus.Back());
    EXPECT_EQ(clicked, "BtnBack ");
}

TEST_F(FocusScreen, AFocusedSliderTakesLeftAndRightAsStepsAndUpAndDownAsMoves) {
    auto* slider = AddElement("Volume", *screen, {270, 280}, {370, 300})->AddComponent<Slider>();
    slider->SetMaxValue(2.0f);
    // Starting below the maximum leaves room for both steps right: 1.0 to 1.1 to 1.2, then one
    // step left gives 1.1.
    slider->SetValue(1.0f);
    FocusOn("Volume");
    focus.Move(FocusDirection::Right);
    focus.Move(FocusDirection::Right);
    EXPECT_FLOAT_EQ(slider->value(), 1.2f);
    focus.Move(FocusDirection::Left);
    EXPECT_FLOAT_EQ(slider->value(), 1.1f);
    EXPECT_EQ(Focused(), "Volume");
    focus.Move(FocusDirection::Up);
    EXPECT_EQ(Focused(), "Exit");
}

}  // namespace
