#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/world/NpcHealth.h"
#include "support/AllocationCounter.h"
#include "window/VirtualPad.h"
#include "window/WindowFixture.h"

namespace {

class WindowFrameAllocationTest : public test::WindowFixture {};

// Once a level has opened, the window's events and the engine's step allocate nothing per
// frame while the window drives them, and the events allocate nothing during a fight. (The
// picture's share is measured by the window benchmark.)
TEST_F(WindowFrameAllocationTest, SteadyWindowFramesAllocateNothingQuietOrInAFight) {
    if (IsSkipped()) return;
    Load("DreamLand", 2);  // no opening cutscene
    ASSERT_TRUE(FramesUntil([] { return engine::Time::time() >= 3.0f; }, 10.0));
    long quiet = 0;
    for (int frame = 0; frame < 60; ++frame) {
        quiet += test::AllocationsDuring([&] {
            window->PumpEvents(*engine);
            engine->Step(1.0 / 60.0);
        });
        window->Render();
    }
    EXPECT_EQ(quiet, 0) << "a quiet frame's events and step";

    ASSERT_TRUE(
        FramesUntil([] { return engine::GameObject::FindObjectsOfType<engine::NpcHealth>().size() >= 2; }, 30.0));
    Frames(120);
    long events = 0;
    for (int frame = 0; frame < 240; ++frame) {
        events += test::AllocationsDuring([&] { window->PumpEvents(*engine); });
        engine->Step(1.0 / 60.0);
        window->Render();
    }
    EXPECT_EQ(events, 0) << "the window's events during a fight";
}

// Working a screen with the pad costs the window's events no allocation: the focus is found
// again each frame and the stick is read.
TEST_F(WindowFrameAllocationTest, PadFramesOnAScreenAllocateNothing) {
    if (IsSkipped()) return;
    Load("MainMenu");
    test::VirtualPad pad;
    Frames(2);
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);  // shows the focus
    pad.Set(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f);
    Frames(2);
    const engine::Selectable* shown = window->focus().focused();
    ASSERT_NE(shown, nullptr);
    long events = 0;
    for (int frame = 0; frame < 60; ++frame) {
        pad.Set(SDL_CONTROLLER_AXIS_LEFTY, frame % 20 == 0 ? 1.0f : 0.0f);
        events += test::AllocationsDuring([&] { window->PumpEvents(*engine); });
        engine->Step(1.0 / 60.0);
        window->Render();
    }
    EXPECT_NE(window->focus().focused(), shown) << "the stick moved the focus";
    EXPECT_EQ(events, 0);
}

}  // namespace
