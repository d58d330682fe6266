/*
 * Runs the game in a real window for a test, one fixed step at a time. SetUp builds the window,
 * the profile and the engine, and Load brings in a scene. The input helpers only queue SDL events,
 * which reach the game when a later frame pumps them, so a test has to run frames between an input
 * and its check. The picture helpers work on captured RGBA bytes laid out at the width in
 * `settings`.
 */
#include "window/WindowFixture.h"

#include <cmath>
#include <filesystem>
#include <set>

#include "bot/Autoplay.h"
#include "bot/AutoplayLevelStart.h"
#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/CanvasMapping.h"
#include "platform/window/PngFile.h"
#include "profile/ModeTable.h"

namespace test {

// Runs as the initialiser of `settings`, so a derived test's constructor can still change the
// values before SetUp opens the window.
engine::WindowSettings WindowFixture::DefaultSettings() {
    engine::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    settings.followFocus = false;  // keeps drawing whatever the virtual display's focus does
    return settings;
}

// The order matters: the store is in place before the engine is made and StoreProfile writes to
// it. A skip or a failed open returns from here with `engine` still null, so an overriding SetUp
// must check for both before it loads anything.
void WindowFixture::SetUp() {
    SKIP_WITHOUT_DISPLAY();
    std::string error;
    window = engine::Window::Open(settings, error);
    ASSERT_TRUE(window) << error;
    engine::UsePreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine = std::make_unique<engine::Engine>();
    StoreProfile();
    GameContent::Register();
}

// Also runs after a skipped SetUp, where both resets do nothing. The engine goes while its window
// and store still exist.
void WindowFixture::TearDown() {
    engine.reset();
    window.reset();
    engine::UsePreferenceStore(nullptr);
}

void WindowFixture::Load(const std::string& scene, int level) {
    if (scene == "Survival") AutoplayLevelStart::PrepareSurvival();
    // The profile is prepared before the scene loads; for other scenes `level` has no effect.
    if (scene == ModeTable::LevelSceneOf(1)) AutoplayLevelStart::Prepare(1, level);
    engine::SceneManager::LoadScene(scene);
    Frames(2);
}

// Events come before the step, so input queued beforehand counts in this frame, and the picture
// drawn last shows the state after the step.
void WindowFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        window->PumpEvents(*engine);
        engine->Step(Autoplay::kFrameSeconds);
        window->Render();
    }
}

bool WindowFixture::SkipFadeIn() {
    constexpr float kFadeInSeconds = 3.0f;
    // `passed` counts the time stepped and the condition reads the game's clock. Should that clock
    // stand still, the loop gives up after 6 s of steps instead of running forever.
    for (double passed = 0.0; engine::Time::time() < kFadeInSeconds; passed += Autoplay::kFrameSeconds) {
        if (passed >= 2.0 * kFadeInSeconds) return false;
        window->PumpEvents(*engine);
        engine->Step(Autoplay::kFrameSeconds);
    }
    Frames(1);
    return true;
}

// `done` is asked before each frame and once more after the last, so with `seconds` at 0 it is
// still asked once and no frame runs.
bool WindowFixture::FramesUntil(const std::function<bool()>& done, double seconds) {
    for (double passed = 0.0; passed < seconds; passed += Autoplay::kFrameSeconds) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

// A missing object fails the test but lets it go on with an empty rectangle; an object without a
// RectTransform gives the same rectangle with no failure.
SDL_Rect WindowFixture::WindowRect(const std::string& name) const {
    const engine::GameObject* object = engine::GameObject::Find(name);
    if (object == nullptr) ADD_FAILURE() << "no active " << name;
    const auto* element = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (element == nullptr) return SDL_Rect{0, 0, 0, 0};
    const engine::CanvasMapping::Area area =
        engine::CanvasMapping::Of(*element, static_cast<float>(window->size().y)).ToWindow(element->ScreenRect());
    // The corners are rounded, not the size, so elements that share an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21, 11 wide.
    const int left = static_cast<int>(std::lround(area.min.x));
    const int top = static_cast<int>(std::lround(area.min.y));
    return SDL_Rect{left, top, static_cast<int>(std::lround(area.max.x)) - left,
                    static_cast<int>(std::lround(area.max.y)) - top};
}

void WindowFixture::Click(const std::string& name) {
    const SDL_Rect rect = WindowRect(name);
    ClickAt(rect.x + rect.w / 2, rect.y + rect.h / 2);
}

void WindowFixture::ClickAt(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
    Frames(1);
    // Motion, press and release get a frame each, so the game steps with the button down before it
    // comes up.
    for (const bool down : {true, false}) {
        PushButton(x, y, down);
        Frames(1);
    }
}

void WindowFixture::PushButton(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void WindowFixture::PushKey(SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Only the scancode is filled in; the key symbol stays 0.
    event.key.keysym.scancode = code;
    SDL_PushEvent(&event);
}

void WindowFixture::PushText(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Text longer than the event's buffer is cut, and the zeroed event supplies the terminator.
    text.copy(event.text.text, sizeof(event.text.text) - 1);
    SDL_PushEvent(&event);
}

engine::Color WindowFixture::PixelAt(const std::vector<unsigned char>& picture, int x, int y) const {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(settings.width) + static_cast<std::size_t>(x)) * 4;
    // Past the picture's end the answer is the clear colour, not a failure.
    if (at + 3 >= picture.size()) return engine::Color::clear;
    return engine::Color(picture[at] / 255.0f, picture[at + 1] / 255.0f, picture[at + 2] / 255.0f);
}

int WindowFixture::DistinctColours(const std::vector<unsigned char>& picture) {
    std::set<unsigned> colours;
    for (std::size_t at = 0; at + 3 < picture.size(); at += 4) {
        // Packs a colour into one number, so (1, 2, 3) becomes 197121; alpha is left out.
        colours.insert(picture[at] | (picture[at + 1] << 8u) | (picture[at + 2] << 16u));
    }
    return static_cast<int>(colours.size());
}

void WindowFixture::Save(const std::string& name, const std::vector<unsigned char>& picture) const {
    // The folder is relative to the working directory and may already exist.
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(engine::PngFile::Write("screenshots/" + name + ".png", settings.width, settings.height, picture));
}

::testing::AssertionResult ColoursClose(engine::Color seen, engine::Color expected, float tolerance) {
    // The limit itself still counts as close, and alpha is not compared.
    const bool close = std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
                       std::abs(seen.b - expected.b) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "seen (" << seen.r << ", " << seen.g << ", " << seen.b << "), expected ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace test
