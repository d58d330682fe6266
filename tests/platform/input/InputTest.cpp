/*
 * Stages raw key, mouse, touch, on-screen and pad events on the current InputSystem, steps the
 * engine, and checks what game code then reads through the static Input and InputMapper functions.
 * Staged events show in the readings only after the next Step, so the cases depend on the order
 * stage, step, read. The first group checks raw readings frame by frame; the mapper group checks
 * how several sources merge into one action, movement or look value. The Engine is constructed
 * before InputSystem::Current() is taken throughout, and that order should be kept.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapper.h"

using namespace engine;

namespace {

// Reads a value in Update and again in LateUpdate, after a driver call made mid-frame.
class MidFrameProbe : public Component {
public:
    // Must be set before the first Step: both callbacks call it unchecked, and an empty
    // std::function throws. The staging hook below may be left empty.
    std::function<bool()> read;
    std::function<void()> stageDuringUpdate;
    std::vector<std::pair<bool, bool>> seen;  // (Update, LateUpdate) per frame

    // Reads before staging, so the first value of a pair can't be affected by what this same call
    // stages. The false is a placeholder until LateUpdate.
    void Update() override {
        seen.push_back({read(), false});
        if (stageDuringUpdate) stageDuringUpdate();
    }
    // Completes the pair that Update pushed in the same frame; without that push, back() would be
    // called on an empty vector.
    void LateUpdate() override { seen.back().second = read(); }
};

// The three flags of one key in one frame, compared as a whole so that an unexpected extra edge
// fails the test too.
struct KeyFrame {
    bool held, down, up;
    friend bool operator==(const KeyFrame&, const KeyFrame&) = default;
};

class InputFrames : public testing::Test {
protected:
    // Steps first, so the flags belong to the frame that took in whatever was staged before the
    // call.
    KeyFrame StepAndRead(KeyCode key) {
        engine.Step(1.0 / 60.0);
        return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
    }
    // Members initialize in declaration order, so the engine exists before the reference below is
    // bound.
    Engine engine;
    InputSystem& input = InputSystem::Current();
};

TEST_F(InputFrames, KeyEdgesLastExactlyOneFrameAndHoldAcrossFrames) {
    input.PressKey(KeyCode::Space);
    EXPECT_EQ(StepAndRead(KeyCode::Space), (KeyFrame{true, true, false}));
    EXPECT_EQ(StepAndRead(KeyCode::Space), (KeyFrame{true, false, false}));
    EXPECT_EQ(StepAndRead(KeyCode::Space), (KeyFrame{true, false, false}));
    // The release frame already reads as not held: up comes together with held false, not one
    // frame before it.
    input.ReleaseKey(KeyCode::Space);
    EXPECT_EQ(StepAndRead(KeyCode::Space), (KeyFrame{false, false, true}));
    EXPECT_EQ(StepAndRead(KeyCode::Space), (KeyFrame{false, false, false}));
}

TEST_F(InputFrames, ATapBetweenTwoFramesIsSeenDownThenUp) {
    // Press and release are both staged before one step. The release has to wait a frame, or the
    // key would never read as held and the tap would be lost.
    input.TapKey(KeyCode::R);
    EXPECT_EQ(StepAndRead(KeyCode::R), (KeyFrame{true, true, false}));
    EXPECT_EQ(StepAndRead(KeyCode::R), (KeyFrame{false, false, true}));
    EXPECT_EQ(StepAndRead(KeyCode::R), (KeyFrame{false, false, false}));
}

TEST_F(InputFrames, MouseButtonsAreKeysAndOtherNumbersReadNothing) {
    input.PressMouseButton(0);
    engine.Step(0.1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputFrames, ReadingsHoldForTheWholeFrameWhateverTheDriverStagesMeanwhile) {
    auto* probe = GameObject::Create("Probe")->AddComponent<MidFrameProbe>();
    probe->read = [] { return Input::GetKeyDown(KeyCode::E); };
    probe->stageDuringUpdate = [this] { input.TapKey(KeyCode::E); };
    engine.Step(0.1);
    // Cleared so that E is tapped once only. Frame 1 reads false twice although the tap is staged
    // between the reads, frame 2 reads true twice, and in frame 3 the down edge is over.
    probe->stageDuringUpdate = nullptr;
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(probe->seen, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}, {false, false}}));
}

TEST_F(InputFrames, MouseDeltaAndScrollCoverOneFrame) {
    // Deltas add up within a frame, starting from (0, 0): x is 100 + 30 + 5 = 135 and y is 50 - 10
    // + 5 = 45. MoveMouseBy adds to the delta alone, so the position stays at (130, 40).
    input.SetMousePosition({100, 50});
    input.SetMousePosition({130, 40});
    input.MoveMouseBy({5, 5});
    input.Scroll({0, 2});
    engine.Step(0.1);
    EXPECT_EQ(Input::mousePosition(), Vector2(130, 40));
    EXPECT_FLOAT_EQ(Input::GetAxis(InputAxis::MouseX), 135.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis(InputAxis::MouseY), 45.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis(InputAxis::MouseScrollWheel), 2.0f);
    engine.Step(0.1);
    EXPECT_EQ(Input::mousePosition(), Vector2(130, 40));
    EXPECT_FLOAT_EQ(Input::GetAxis(InputAxis::MouseX), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis(InputAxis::MouseScrollWheel), 0.0f);
}

// Keeps index order, which the expectations below depend on.
std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < Input::touchCount(); ++i) phases.push_back(Input::GetTouch(i).phase);
    return phases;
}

TEST_F(InputFrames, ATouchGoesThroughItsPhasesOneFrameEach) {
    TouchScreen& screen = input.touchScreen();
    screen.Begin(3, {10, 10});
    engine.Step(0.1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // The delta is measured from the previous position: (14 - 10, 7 - 10) = (4, -3).
    screen.Move(3, {14, 7});
    engine.Step(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, -3));

    engine.Step(0.1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    // A lifted finger still counts as a touch for one frame, so that its Ended phase can be read,
    // and is dropped on the next step.
    screen.End(3);
    engine.Step(0.1);
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    engine.Step(0.1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, AQuickTapAndACanceledTouchAreEachSeenToTheEnd) {
    TouchScreen& screen = input.touchScreen();
    screen.Begin(0, {1, 1});
    screen.End(0);
    screen.Begin(1, {2, 2});
    engine.Step(0.1);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    screen.Cancel(1);
    // The second frame lists finger 0 twice: the old touch with its held-over Ended, and the new
    // one as a separate third entry. Only the new one is left in the third frame.
    screen.Begin(0, {5, 5});  // the same finger again, after it lifted
    engine.Step(0.1);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Canceled, TouchPhase::Began}));
    engine.Step(0.1);
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Stationary});
}

TEST_F(InputFrames, DriverMisuseAndBadTouchIndexesAreLoggedNotFatal) {
    LogCapture log;
    // Move and End on an unknown finger log one line each, hence the count of 2 below. The
    // repeated Begin adds no second touch, and reading past the end yields a touch whose phase is
    // Canceled.
    input.touchScreen().Move(9, {1, 1});
    input.touchScreen().End(9);
    input.touchScreen().Begin(2, {0, 0});
    input.touchScreen().Begin(2, {0, 0});
    engine.Step(0.1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Canceled);
    EXPECT_EQ(log.Count("touch 9"), 2);
    EXPECT_TRUE(log.Contains("touch 2 began while it is already down"));
    EXPECT_TRUE(log.Contains("no touch at index 5"));
}

// The mapper's flags over a press held for two frames and a release, fed one way or another.
struct Feed {
    std::string name;
    // Called every frame with the wanted state, even when that state hasn't changed.
    std::function<void(InputSystem&, bool down)> set;
    std::function<bool()> hold;
    std::function<bool()> press;
};

class MapperFeeds : public testing::TestWithParam<Feed> {};

TEST_P(MapperFeeds, AWindowKeyAndAnOnScreenControlGiveTheSameFlags) {
    Engine engine;
    InputSystem& input = InputSystem::Current();
    const Feed& feed = GetParam();
    std::vector<std::pair<bool, bool>> frames;
    // The repeated true must not start a second press, and the repeated false releases something
    // already up. Press is therefore true in the first frame only, while hold covers the first
    // two.
    for (bool down : {true, true, false, false}) {
        feed.set(input, down);
        engine.Step(0.1);
        frames.push_back({feed.hold(), feed.press()});
    }
    EXPECT_EQ(frames,
              (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {false, false}, {false, false}}));
}

// The key is captured by value because the returned function outlives this call.
std::function<void(InputSystem&, bool)> ByKey(KeyCode key) {
    return [key](InputSystem& input, bool down) { down ? input.PressKey(key) : input.ReleaseKey(key); };
}
std::function<void(InputSystem&, bool)> ByControl(InputAction action) {
    return [action](InputSystem& input, bool down) { down ? input.PressAction(action) : input.ReleaseAction(action); };
}

INSTANTIATE_TEST_SUITE_P(
    Mapper, MapperFeeds,
    testing::Values(Feed{"ZoomByMouse", ByKey(KeyCode::Mouse1), InputMapper::zoomHold, InputMapper::zoomPress},
                    Feed{"ZoomByControl", ByControl(InputAction::Zoom), InputMapper::zoomHold, InputMapper::zoomPress},
                    Feed{"FireByMouse", ByKey(KeyCode::Mouse0), InputMapper::fireHold, InputMapper::firePress},
                    Feed{"UseByKey", ByKey(KeyCode::F), InputMapper::useHold, InputMapper::usePress},
                    Feed{"UseByControl", ByControl(InputAction::Use), InputMapper::useHold, InputMapper::usePress},
                    Feed{"MenuByKey", ByKey(KeyCode::Tab), [] { return InputMapper::Hold(InputAction::Menu); },
                         InputMapper::menuPress},
                    Feed{"PauseByControl", ByControl(InputAction::Pause),
                         [] { return InputMapper::Hold(InputAction::Pause); }, InputMapper::pausePress},
                    Feed{"BulletTimeByKey", ByKey(KeyCode::B),
                         [] { return InputMapper::Hold(InputAction::BulletTime); }, InputMapper::bulletTimePress}),
    [](const testing::TestParamInfo<Feed>& info) { return info.param.name; });

// One action held by two sources: letting go of the key alone gives no Release while the control
// still holds. The edge comes when the last holder lets go.
TEST(Mapper, AKeyAndAControlTogetherReleaseOnlyWhenBothAreUp) {
    Engine engine;
    InputSystem& input = InputSystem::Current();
    input.PressKey(KeyCode::G);
    input.PressAction(InputAction::Grenade);
    engine.Step(0.1);
    EXPECT_TRUE(InputMapper::grenadePress());
    input.ReleaseKey(KeyCode::G);
    engine.Step(0.1);
    EXPECT_TRUE(InputMapper::Hold(InputAction::Grenade));
    EXPECT_FALSE(InputMapper::Release(InputAction::Grenade));
    input.ReleaseAction(InputAction::Grenade);
    engine.Step(0.1);
    EXPECT_TRUE(InputMapper::Release(InputAction::Grenade));
}

TEST(Mapper, MovementIsKeysPlusStickClampedAndLookIsPointerPlusPad) {
    Engine engine;
    InputSystem& input = InputSystem::Current();
    input.PressKey(KeyCode::W);
    input.PressKey(KeyCode::A);
    input.SetMoveStick({0.5f, 0.5f});
    input.MoveMouseBy({3, 0});
    input.AddLook({2, -1});
    engine.Step(0.1);
    // A gives -1 and the stick +0.5, so x is -0.5; W and the stick make 1.5, clamped to 1. Look x
    // sums pointer and pad, 3 + 2 = 5. The raw Horizontal axis stays at -1 because it leaves the
    // stick out.
    EXPECT_FLOAT_EQ(InputMapper::moveX(), -0.5f);
    EXPECT_FLOAT_EQ(InputMapper::moveY(), 1.0f);
    EXPECT_FLOAT_EQ(InputMapper::lookX(), 5.0f);
    EXPECT_FLOAT_EQ(InputMapper::lookY(), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis(InputAxis::Horizontal), -1.0f);
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(InputMapper::moveY(), 1.0f) << "the stick and held keys stay";
    EXPECT_FLOAT_EQ(InputMapper::lookX(), 0.0f) << "look movement is spent in its frame";
}

// The pad is a channel of its own: an on-screen control let go leaves the pad's hold, and a pad
// that goes away lets go of all it held and rests its stick, leaving the controls' holds.
TEST(Mapper, ThePadHoldsBesideTheControlsAndReleasesAllItHeldWhenItGoes) {
    Engine engine;
    InputSystem& input = InputSystem::Current();
    input.PressPadAction(InputAction::Fire);
    input.PressAction(InputAction::Fire);
    input.PressPadAction(InputAction::Crouch);
    input.PressAction(InputAction::Zoom);
    input.SetMoveStick({0.0f, 0.5f});
    input.SetPadMoveStick({0.25f, 0.75f});
    engine.Step(0.1);
    // The two sticks add up: x is 0 + 0.25, and y is 0.5 + 0.75 = 1.25, clamped to 1.
    EXPECT_FLOAT_EQ(InputMapper::moveX(), 0.25f);
    EXPECT_FLOAT_EQ(InputMapper::moveY(), 1.0f);
    input.ReleaseAction(InputAction::Fire);
    engine.Step(0.1);
    EXPECT_TRUE(InputMapper::fireHold());

    // Fire was held by the pad alone by now, so it is released along with Crouch. Movement falls
    // back to the on-screen stick's (0, 0.5).
    input.ReleasePad();
    engine.Step(0.1);
    EXPECT_TRUE(InputMapper::Release(InputAction::Fire));
    EXPECT_TRUE(InputMapper::Release(InputAction::Crouch));
    EXPECT_TRUE(InputMapper::zoomHold()) << "the on-screen control still holds";
    EXPECT_FLOAT_EQ(InputMapper::moveX(), 0.0f);
    EXPECT_FLOAT_EQ(InputMapper::moveY(), 0.5f);
}

TEST(Mapper, AWeaponSelectionIsReportedForOneFrame) {
    Engine engine;
    InputSystem& input = InputSystem::Current();
    // -1 means no selection, and it is also the answer before any frame has run.
    EXPECT_EQ(InputMapper::selectWeapon(), -1);
    input.SelectWeapon(5);
    engine.Step(0.1);
    EXPECT_EQ(InputMapper::selectWeapon(), 5);
    // The key is never released, so the final -1 shows that a digit selects on its press edge, not
    // while held.
    input.PressKey(KeyCode::Alpha3);
    engine.Step(0.1);
    EXPECT_EQ(InputMapper::selectWeapon(), 3);
    engine.Step(0.1);
    EXPECT_EQ(InputMapper::selectWeapon(), -1) << "a held digit selects once";
}

}  // namespace
