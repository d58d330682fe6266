/*
 * Checks when a button click or a pointer notification reaches its listeners, and what happens
 * when listeners change the button, its screen or the listener list during the click. The
 * ButtonScreen fixture builds canvas, panel and button as one hierarchy, so switching off or
 * destroying a parent can be tested as well as the button itself. Destruction takes effect at the
 * next engine step, which is why several tests still use an object just after destroying it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"

using namespace engine;

namespace {

// A screen: a canvas root with a panel holding one button.
class ButtonScreen : public testing::Test {
public:
    void SetUp() override {
        root = GameObject::Create("Screen");
        canvas = root->AddComponent<Canvas>();
        panel = GameObject::Create("Panel", &root->transform());
        button = GameObject::Create("Play", &panel->transform())->AddComponent<Button>();
        // Added in SetUp, so it runs ahead of the listeners the tests add and holds the first
        // listener id, 1.
        button->onClick.AddListener([this] { ++clicks; });
    }
    Engine engine;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonScreen, AClickOnAnOperableButtonRunsItsListeners) {
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 2);
}

// One way to make the button inoperable. It works on the fixture passed in, because the parameters
// are built before a fixture exists.
struct Refusal {
    std::string name;
    std::function<void(ButtonScreen&)> apply;
};

class RefusedClicks : public ButtonScreen, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedClicks, DoNothing) {
    GetParam().apply(*this);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Button, RefusedClicks,
    testing::Values(Refusal{"Inactive", [](ButtonScreen& s) { s.button->gameObject().SetActive(false); }},
                    Refusal{"ParentInactive", [](ButtonScreen& s) { s.panel->SetActive(false); }},
                    Refusal{"Disabled", [](ButtonScreen& s) { s.button->SetEnabled(false); }},
                    Refusal{"NotInteractable", [](ButtonScreen& s) { s.button->interactable = false; }},
                    Refusal{"CanvasDisabled", [](ButtonScreen& s) { s.canvas->SetEnabled(false); }},
                    Refusal{"Destroyed", [](ButtonScreen& s) { Object::Destroy(s.root); }}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(ButtonScreen, AListenerMayDestroyItsScreenMidClick) {
    // A Ref turns false once its object is deleted, which the plain root pointer cannot show.
    const Ref<GameObject> screen(root);
    std::string order;
    button->onClick.AddListener([&] {
        order += "close;";
        Object::Destroy(root);
        // Empties the list while it is being run. The counting listener has already had its turn,
        // so clicks is 1, but the one that would add \"after;\" no longer runs.
        button->onClick.RemoveAllListeners();
    });
    button->onClick.AddListener([&] { order += "after;"; });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, "close;") << "listeners removed during the click are skipped";
    EXPECT_FALSE(button->Click()) << "the screen is going";
    // The step carries out the deletion. From here on root, panel and button must not be used.
    engine.Step(0.1);
    EXPECT_FALSE(screen);
}

TEST_F(ButtonScreen, ListenersAddedOrRemovedDuringAClickTakeEffectSafely) {
    std::string order;
    // Captured by reference, because the id is known only after the listener that removes it has
    // been added.
    ListenerId later = 0;
    button->onClick.AddListener([&] {
        order += "a;";
        button->onClick.AddListener([&] { order += "added;"; });
        button->onClick.RemoveListener(later);
    });
    later = button->onClick.AddListener([&] { order += "later;"; });
    button->Click();
    EXPECT_EQ(order, "a;");
    order.clear();
    button->onClick.RemoveListener(1);  // the counting listener of SetUp
    button->Click();
    EXPECT_EQ(order, "a;added;");
    // Both clicks ran the first listener, which added one more each time: itself plus two makes 3.
    // The second addition has not run yet, so \"added;\" appears once, and removing the same id
    // again did no harm.
    EXPECT_EQ(button->onClick.listenerCount(), 3);
}

TEST_F(ButtonScreen, AListenerIsDroppedOnceItsOwnerIsDeleted) {
    auto* other = GameObject::Create("Other");
    int ownerClicks = 0;
    // Passing other as the owner ties the listener's life to that object. The first click counts
    // for both listeners, the second only for the one from SetUp.
    button->onClick.AddListener([&ownerClicks] { ++ownerClicks; }, other);
    button->Click();
    Object::Destroy(other);
    engine.Step(0.1);
    button->Click();
    EXPECT_EQ(ownerClicks, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->onClick.listenerCount(), 1);
}

TEST_F(ButtonScreen, PointerNotificationsReachAVisibleElementOnly) {
    auto* slot = GameObject::Create("MainWeapon", &panel->transform())->AddComponent<PointerEvents>();
    std::string seen;
    slot->onPointerEnter.AddListener([&seen] { seen += "enter;"; });
    slot->onPointerUp.AddListener([&seen] { seen += "up;"; });
    EXPECT_TRUE(slot->Enter());
    EXPECT_TRUE(slot->Down()) << "no listener is not an error";
    EXPECT_TRUE(slot->Up());
    // Disabling the canvas hides the slot below it, so this Up is refused and \"up;\" is noted
    // only once.
    canvas->SetEnabled(false);
    EXPECT_FALSE(slot->Up());
    EXPECT_EQ(seen, "enter;up;");
}

}  // namespace
