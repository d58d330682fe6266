/*
 * Opens an SDL window with an OpenGL context, runs the per-frame work on it and takes it all down
 * again. Open creates the SDL objects and hands them to a Window, whose InitDrawing adds the scene
 * renderer, ImGui and sound. In a frame, PumpEvents routes input, Render draws and presents, and
 * PaceFrame waits and measures time. Draw leaves its hits in pointer_, which the next PumpEvents
 * passes to the focus. Capture shares Draw with Render but reads the pixels back instead of
 * presenting them.
 */
#include "platform/window/Window.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/services/Screen.h"
#include "platform/window/GlApi.h"
#include "platform/window/LoadedLibraries.h"
#include "platform/window/PngFile.h"

namespace engine {

namespace {

constexpr float kFontPixels = 26.0f;  // the interface's font, drawn at each text's own size
constexpr double kMinRenderScale = 0.25;

// The share of the display the game renders at (the resolution scaler's 0.75).
double RenderScale() {
    // A game width of 1440 on a display 1920 wide gives 0.75, and 192 would give 0.1, raised to
    // 0.25. An unknown width on either side means full size, which also avoids dividing by zero.
    const Resolution display = Screen::currentResolution();
    if (display.width <= 0 || Screen::width() <= 0) return 1.0;
    return std::clamp(static_cast<double>(Screen::width()) / display.width, kMinRenderScale, 1.0);
}

// High-DPI drawing lets the drawable have more pixels than the window has units, which is why size
// and drawableSize are separate. Desktop full screen keeps the display's current mode.
Uint32 WindowFlags(const WindowSettings& settings) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return flags;
}

}  // namespace

// Failures before the Window exists must undo the earlier steps by hand. Once it exists, its
// destructor owns the clean-up.
std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drivers that show nothing to anyone (a console, off-screen): no display.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") {
        error = "no display (video driver \"" + driver + "\")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.width, settings.height, WindowFlags(settings));
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        // The message is fetched before the clean-up, whose own SDL calls could replace it.
        error = std::string("no OpenGL 3.3 window: ") + SDL_GetError();
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just set.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    std::unique_ptr<Window> opened(new Window(settings, window, context));
    if (!opened->InitDrawing(error)) return nullptr;
    LoadedLibraries::KeepUntilExit();
    return opened;
}

// Members are built in the order the class declares them, so pointer_ must stay declared before
// input_, and focus_ before menuKeys_ and gamepad_, which take references to them.
Window::Window(const WindowSettings& settings, SDL_Window* window, SDL_GLContext context)
    : settings_(settings), window_(window), context_(context), input_(window, pointer_), sound_(settings.clips) {}

Window::~Window() {
    sound_.Close();
    // There is no ImGui context if InitDrawing stopped at the shaders, and then the backends were
    // never started.
    if (ImGui::GetCurrentContext() != nullptr) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    // Must come before the context is deleted, because freeing GL objects needs it.
    scene_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::InitDrawing(std::string& error) {
    scene_ = std::make_unique<SceneRenderer>();
    if (!scene_->Init(error)) {
        error = "the 3D view's shaders failed: " + error;
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither loads nor saves its settings.
    io.IniFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImFontConfig font;
    font.SizePixels = kFontPixels;
    // The font belongs to ImGui's atlas, so font_ is valid until DestroyContext and must not be
    // freed here.
    font_ = io.Fonts->AddFontDefault(&font);
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    SDL_StartTextInput();
    if (settings_.sound) sound_.Open();
    // Gives the first PaceFrame a real starting point; from 0 it would report a huge time.
    lastFrame_ = SDL_GetPerformanceCounter();
    return true;
}

bool Window::PumpEvents(Engine& engine) {
    input_.UpdateCapture(settings_.playerInput);
    // The game is in play while the mouse turns the view; otherwise keys and pad work the screens.
    const bool inPlay = input_.captured();
    // The mode is read once, so the whole batch of events is handled under the same one, even if
    // an event changes the capture.
    focus_.Refresh(pointer_, settings_.playerInput && !inPlay);
    menuKeys_.BeginFrame(!inPlay);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) closed_ = true;
        if (event.type == SDL_WINDOWEVENT) WindowEvent(event.window, engine);
        // Without player input, quit and window events are still served and the queue is still
        // drained.
        if (!settings_.playerInput) continue;
        menuKeys_.Handle(event);  // before the input fields take Return
        input_.Handle(event);
        gamepad_.Handle(event, inPlay);
    }
    // Sticks and triggers are polled after the events, so a pad removed in this batch is already
    // closed.
    if (settings_.playerInput) gamepad_.Update(inPlay);
    input_.UpdateCapture(settings_.playerInput);  // at once for Left Alt and for the game's new state
    return !closed_;
}

void Window::WindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
    if (!settings_.followFocus) return;
    const bool lost = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
    const bool gained = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    // The flag pairs pauses with resumes: gained, lost, lost, gained gives one pause and one
    // resume. Gaining focus without an earlier loss does nothing.
    if ((lost && !focusPaused_) || (gained && focusPaused_)) {
        focusPaused_ = lost;
        engine.SetApplicationPaused(lost);
    }
}

glm::ivec2 Window::size() const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // Never below 1 in either direction, so callers can divide by it.
    return glm::max(size, glm::ivec2(1));
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 drawable(1);
    SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
    return glm::max(drawable, glm::ivec2(1));
}

void Window::Draw() {
    const glm::ivec2 drawable = drawableSize();
    const double scale = RenderScale();
    // A drawable of 1920 by 1080 at 0.75 renders at 1440 by 810. The lower bound of 1 keeps a tiny
    // window from asking for an empty image.
    const glm::ivec2 renderSize =
        glm::max(glm::ivec2(static_cast<int>(drawable.x * scale), static_cast<int>(drawable.y * scale)), glm::ivec2(1));
    scene_->Render(renderSize, drawable);
    // The backends go first because ImGui::NewFrame uses the display size and timing they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ui_.Draw(*ImGui::GetBackgroundDrawList(), *font_, Vector2(size()), pointer_);
    // Comes after the interface, both to lie on top of it and to find the hits it recorded.
    UiRenderer::DrawFocus(*ImGui::GetBackgroundDrawList(), pointer_, focus_);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::Render() {
    sound_.Update();
    Draw();
    SDL_GL_SwapWindow(window_);
}

std::vector<unsigned char> Window::Capture() {
    // The pixels are read before any swap, since a swap leaves the back buffer undefined. Sound
    // does not advance here as it does in Render.
    Draw();
    const glm::ivec2 drawable = drawableSize();
    const auto row = static_cast<std::size_t>(drawable.x) * 4;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(drawable.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, drawable.x, drawable.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom up.
    for (int y = 0; y < drawable.y / 2; ++y) {
        // Row y trades places with its mirror: with 5 rows, 0 swaps with 4 and 1 with 3, and the
        // middle row stays.
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(row * y),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * (drawable.y - 1 - y)));
    }
    return pixels;
}

bool Window::WritePicture(const std::string& path) {
    const glm::ivec2 size = drawableSize();
    return PngFile::Write(path, size.x, size.y, Capture());
}

double Window::PaceFrame(double seconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (seconds > 0.0) {
        // The frame is due a set time after the last one. With 1,000,000 ticks a second, a 0.02
        // second frame 12,500 ticks in has 7.5 ms left, cut to a delay of 7. Zero or less skips
        // the wait and just measures.
        const double due = static_cast<double>(lastFrame_) + frequency * seconds;
        const double now = static_cast<double>(SDL_GetPerformanceCounter());
        if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0 / frequency));
    }
    // Read again after the wait, so the result includes it. The next frame counts from this actual
    // time, not from the due time, so a late frame is not made up for.
    const Uint64 now = SDL_GetPerformanceCounter();
    const double passed = static_cast<double>(now - lastFrame_) / frequency;
    lastFrame_ = now;
    return passed;
}

}  // namespace engine
