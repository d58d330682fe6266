#include <glm/common.hpp>

#include "bot/Autoplay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Debug.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DebugLines.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/window/WindowInput.h"
#include "platform/world/NpcHealth.h"
#include "profile/ResourcePaths.h"
#include "window/WindowFixture.h"

namespace {

using test::ColoursClose;

int RefuseRelativeMode(SDL_bool /*enabled*/) { return SDL_SetError("relative mode is not offered here"); }

// The pointer's place in `window`, from the display server.
SDL_Point PointerIn(SDL_Window* window) {
    SDL_Point global{};
    SDL_Point origin{};
    SDL_GetGlobalMouseState(&global.x, &global.y);
    SDL_GetWindowPosition(window, &origin.x, &origin.y);
    return SDL_Point{global.x - origin.x, global.y - origin.y};
}

class WindowPlayTest : public test::WindowFixture {
protected:
    // The colour the picture shows in the middle of `name`'s rectangle.
    engine::Color ShownAt(const std::vector<unsigned char>& picture, const std::string& name) const {
        const SDL_Rect rect = WindowRect(name);
        return PixelAt(picture, rect.x + rect.w / 2, rect.y + rect.h / 4);
    }
    // Whether the picture shows `name`'s image colour in its rectangle, within what its
    // translucency lets through of the view behind.
    ::testing::AssertionResult ShowsItsColour(const std::vector<unsigned char>& picture,
                                              const std::string& name) const {
        const engine::GameObject* object = engine::GameObject::Find(name);
        if (object == nullptr) return ::testing::AssertionFailure() << "no " << name;
        const engine::Color colour = object->GetComponent<engine::Image>()->color;
        return ColoursClose(ShownAt(picture, name), colour, 0.04f + (1.0f - colour.a));
    }
    bool InLevel() {
        Load("DreamLand");
        return FramesUntil([] { return engine::GameObject::Find("BtnPause") != nullptr; }, 5.0);
    }
    static bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
    // The HUD's ammunition readout, "loaded/reserve".
    static std::string AmmoShown() {
        const engine::GameObject* readout = engine::GameObject::Find("AmmoReadout");
        return readout != nullptr ? readout->GetComponent<engine::Text>()->text : "no readout";
    }
};

TEST_F(WindowPlayTest, TheMainMenuShowsThePlayButtonInItsColourAndAClickOnItOpensLevelSelection) {
    Load("MainMenu");
    const std::vector<unsigned char> picture = window->Capture();
    Save("main-menu", picture);
    EXPECT_GT(DistinctColours(picture), 8) << "a blank frame";
    EXPECT_TRUE(ShowsItsColour(picture, "BtnPlay"));
    // A translucent button widens the tolerance above, so a dark one could match a black picture;
    // this check rules that out.
    EXPECT_FALSE(ColoursClose(ShownAt(picture, "BtnPlay"), engine::Color::black, 0.02f));

    Click("BtnPlay");
    EXPECT_TRUE(FramesUntil([] { return engine::GameObject::Find("LevelSelection") != nullptr; }, 1.0));
    EXPECT_EQ(engine::GameObject::Find("MainMenu"), nullptr);
}

TEST_F(WindowPlayTest, ALevelShowsTheHudAndSoldiersWithTheMouseCaptured) {
    ASSERT_TRUE(InLevel());
    EXPECT_TRUE(FramesUntil([] { return !engine::GameObject::FindObjectsOfType<engine::NpcHealth>().empty(); }, 12.0));
    Frames(30);
    const std::vector<unsigned char> picture = window->Capture();
    Save("level", picture);
    EXPECT_TRUE(ShowsItsColour(picture, "BtnPause"));
    EXPECT_GT(DistinctColours(picture), 50) << "the 3D view is missing";
    EXPECT_TRUE(window->mouseCaptured());
}

// A soldier is drawn where the camera sees it: with the camera turned to one, the picture at
// its projected chest changes when the soldier is hidden.
TEST_F(WindowPlayTest, ASoldierIsDrawnWhereTheCameraSeesIt) {
    ASSERT_TRUE(InLevel());
    // Asserted, not expected, because front() below is undefined on an empty list.
    ASSERT_TRUE(FramesUntil([] { return !engine::GameObject::FindObjectsOfType<engine::NpcHealth>().empty(); }, 12.0));
    Frames(30);
    engine::GameObject& soldier = engine::GameObject::FindObjectsOfType<engine::NpcHealth>().front()->gameObject();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 chest = soldier.transform().position() + engine::Vector3(0.0f, 1.2f, 0.0f);
    engine::Transform& view = camera->transform();
    view.SetRotation(engine::Rotation::LookRotation(glm::normalize(chest - view.position())));  // drawn, not stepped
    // Projected only after the turn, since the result depends on the camera's rotation; z above
    // zero means in front of it.
    const engine::Vector3 seen = camera->WorldToViewportPoint(chest);
    ASSERT_GT(seen.z, 0.0f) << "the soldier is behind the camera";
    ASSERT_TRUE(seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
        << "off screen at " << seen.x << ", " << seen.y;
    const int x = static_cast<int>(seen.x * kWidth);
    // Viewport y runs upwards and picture y downwards, hence the flip: (0.5, 0.75) becomes pixel
    // (320, 90).
    const int y = static_cast<int>((1.0f - seen.y) * kHeight);

    const std::vector<unsigned char> withSoldier = window->Capture();
    Save("soldier", withSoldier);
    // No frame runs between the two captures, so the hidden soldier is what differs between them;
    // a step here could move the view or other objects too.
    soldier.SetActive(false);
    const std::vector<unsigned char> without = window->Capture();
    EXPECT_FALSE(ColoursClose(PixelAt(withSoldier, x, y), PixelAt(without, x, y), 0.02f))
        << "nothing is drawn where the soldier stands";
}

// The farthest-enemy probe's line of the debug view is drawn over the scene: the picture changes
// along it when the frame's lines are taken away.
TEST_F(WindowPlayTest, TheDebugViewsLinesAreDrawn) {
    Load("BehaviourFixtures");
    Frames(30);
    ASSERT_FALSE(engine::DebugLines::Get().lines().empty()) << "the probe draws its line";
    const std::vector<unsigned char> withLine = window->Capture();
    Save("debug-line", withLine);
    engine::DebugLines::Get().FrameStep(0.0);  // as the next frame starts
    const std::vector<unsigned char> without = window->Capture();
    ASSERT_EQ(withLine.size(), without.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < withLine.size(); ++i) changed += withLine[i] != without[i] ? 1 : 0;
    EXPECT_GT(changed, 100u);
}

// The HUD's pause button, pressed with the mouse freed by Left Alt, opens the pause screen;
// its resume button returns to the level, which captures the mouse again.
TEST_F(WindowPlayTest, ThePauseButtonOpensThePauseScreenAndResumeReturns) {
    ASSERT_TRUE(InLevel());
    Frames(60);
    PushKey(SDL_SCANCODE_LALT, true);
    // The key event takes effect when a frame handles it, so the capture state is read after one.
    Frames(1);
    EXPECT_FALSE(window->mouseCaptured());
    Click("BtnPause");
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("BtnResume") != nullptr; }, 1.0));
    EXPECT_LT(engine::Time::timeScale(), 0.01f) << "the game goes on behind the pause screen";
    const std::vector<unsigned char> picture = window->Capture();
    Save("pause", picture);
    EXPECT_TRUE(ShowsItsColour(picture, "BtnResume"));

    Click("BtnResume");
    // Alt has to be up before the last check, as holding it keeps the mouse free.
    PushKey(SDL_SCANCODE_LALT, false);
    EXPECT_TRUE(FramesUntil([] { return engine::GameObject::Find("BtnResume") == nullptr; }, 1.0));
    Frames(2);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(window->mouseCaptured());
}

// The pause screen holds the game at a time scale just above zero; its buttons free the mouse
// all the same, and a click on Resume presses Resume alone: no shot is fired behind the screen,
// neither by the press nor by the release that comes after the level captured the mouse again.
TEST_F(WindowPlayTest, ThePauseScreenFreesTheMouseAndAClickOnResumeFiresNoShot) {
    ASSERT_TRUE(InLevel());
    Frames(60);
    int hits = 0;
    engine::FrameworkEvents::Get().weaponHit.AddListener(
        [&hits](engine::WeaponUnit&, const engine::RaycastHit&) { ++hits; });
    const std::string ammo = AmmoShown();  // the HUD hides behind the pause screen
    PushKey(SDL_SCANCODE_LALT, true);
    Frames(1);
    Click("BtnPause");
    PushKey(SDL_SCANCODE_LALT, false);
    ASSERT_TRUE(FramesUntil([] { return Shown("BtnResume"); }, 1.0));
    Frames(2);
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(window->mouseCaptured()) << "a screen with buttons is up";

    Click("BtnResume");
    EXPECT_TRUE(FramesUntil([] { return !Shown("BtnResume"); }, 1.0));
    Frames(30);
    EXPECT_TRUE(window->mouseCaptured());
    EXPECT_EQ(AmmoShown(), ammo) << "the click on Resume fired the gun";
    EXPECT_EQ(hits, 0);
}

// An ad plays over a level with no button yet (its close comes later): it covers the window,
// so the mouse is free and a click on it is no shot.
TEST_F(WindowPlayTest, AnAdOverALevelFreesTheMouseAndTakesItsClicks) {
    ASSERT_TRUE(InLevel());
    Frames(60);
    ASSERT_TRUE(window->mouseCaptured());
    const std::string ammo = AmmoShown();
    engine::Resources::Instantiate(Paths::AdVideo);
    Frames(2);
    EXPECT_FALSE(window->mouseCaptured()) << "the ad is a screen";
    PushButton(kWidth / 2, kHeight / 2, true);
    Frames(1);
    PushButton(kWidth / 2, kHeight / 2, false);
    Frames(10);
    EXPECT_EQ(AmmoShown(), ammo) << "the click on the ad fired the gun";
}

// The fire button held when a screen comes up goes on belonging to the game: let go over the
// screen, it is released, and the gun does not go on firing.
TEST_F(WindowPlayTest, TheFireButtonHeldAsAScreenOpensIsReleasedToTheGame) {
    ASSERT_TRUE(InLevel());
    Frames(60);
    ASSERT_TRUE(window->mouseCaptured());
    const engine::ButtonEdge& fire = engine::InputSystem::Current().key(engine::KeyCode::Mouse0);
    PushButton(kWidth / 2, kHeight / 2, true);
    Frames(2);
    EXPECT_TRUE(fire.held());
    PushKey(SDL_SCANCODE_TAB, true);
    Frames(1);
    PushKey(SDL_SCANCODE_TAB, false);
    ASSERT_TRUE(FramesUntil([] { return Shown("InGameMenu"); }, 1.0));
    Frames(2);
    ASSERT_FALSE(window->mouseCaptured());
    PushButton(kWidth / 2, kHeight / 2, false);
    Frames(2);
    EXPECT_FALSE(fire.held()) << "the game's fire button stays down";
}

// Where the display refuses relative mouse mode, a captured mouse is the pointer warped back to
// the window's centre each frame: its distance from there turns the view, y up, and the refusal
// is logged once however often the mouse is captured.
TEST_F(WindowPlayTest, WhereRelativeModeIsRefusedTheCaptureWarpsThePointerToTheCentre) {
    ASSERT_TRUE(InLevel());
    PushKey(SDL_SCANCODE_LALT, true);  // the window's own input lets the mouse go
    Frames(1);
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    engine::UiPointer pointer;
    engine::WindowInput input(sdlWindow, pointer, RefuseRelativeMode);
    SDL_WarpMouseInWindow(sdlWindow, 10, 10);
    engine::LogCapture log;

    input.UpdateCapture(true);
    ASSERT_TRUE(input.captured());
    EXPECT_TRUE(input.warping());
    const SDL_Point centre = PointerIn(sdlWindow);
    EXPECT_EQ(centre.x, kWidth / 2);
    EXPECT_EQ(centre.y, kHeight / 2);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = kWidth / 2 + 12;
    motion.motion.y = kHeight / 2 - 7;
    input.Handle(motion);
    engine->Step(Autoplay::kFrameSeconds);
    EXPECT_EQ(engine::InputSystem::Current().mouseDelta(), engine::Vector2(12.0f, 7.0f));

    input.UpdateCapture(false);
    EXPECT_FALSE(input.captured());
    input.UpdateCapture(true);
    EXPECT_TRUE(input.warping());
    EXPECT_EQ(log.Count("relative mouse mode refused"), 1);
}

// An overlay takes every click inside the window: where More Games sits behind the privacy
// policy, a click opens nothing; the overlay's own Close works, and then the menu's buttons do.
TEST_F(WindowPlayTest, AClickOnThePrivacyPolicyNeverReachesTheMenuBehindIt) {
    Load("MainMenu");
    const SDL_Rect moreGames = WindowRect("BtnMoreGames");
    Click("BtnPrivacyPolicy");
    ASSERT_TRUE(FramesUntil([] { return Shown("PrivacyPolicy"); }, 1.0));
    engine::LogCapture log;
    ClickAt(moreGames.x + moreGames.w / 2, moreGames.y + moreGames.h / 2);
    EXPECT_FALSE(log.Contains("Opening link")) << "More Games behind the overlay took the click";
    ASSERT_TRUE(Shown("PrivacyPolicy"));

    Click("BtnClose");
    ASSERT_TRUE(FramesUntil([] { return !Shown("PrivacyPolicy"); }, 1.0));
    Click("BtnMoreGames");
    EXPECT_TRUE(log.Contains("Opening link"));
}

TEST_F(WindowPlayTest, TypedTextReachesTheNameField) {
    Load("MainMenu");
    Click("BtnChallenges");
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("BtnEditName") != nullptr; }, 1.0));
    Click("BtnEditName");
    Click("NameInput");
    PushText("Ad");
    PushText("aX");
    // The two texts make "AdaX" and backspace removes the X. R arrives as a key press without a
    // text event, so it must leave "Ada" unchanged.
    PushKey(SDL_SCANCODE_BACKSPACE, true);
    PushKey(SDL_SCANCODE_R, true);  // a game key while the field has the keyboard: no reload, no letter
    Frames(2);
    const engine::GameObject* field = engine::GameObject::Find("NameInput");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetComponent<engine::InputField>()->text(), "Ada");
}

TEST_F(WindowPlayTest, SurvivalShowsItsHud) {
    Load("Survival");
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("BtnPause") != nullptr; }, 5.0));
    // The pause button exists before the map has faded in, so finding it is not enough for the
    // colour checks below.
    Frames(300);  // the map's fade-in
    const std::vector<unsigned char> picture = window->Capture();
    Save("survival", picture);
    EXPECT_TRUE(ShowsItsColour(picture, "BtnPause"));
    EXPECT_GT(DistinctColours(picture), 50);
}

}  // namespace
