// The window survives any size the window system gives it: resized through the X server (past
// the window's own maximum, as a window manager or another client may) to the largest size X
// knows, to a single pixel and to a sliver, it is sized back within its maximum and keeps
// drawing and capturing frames.

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <glm/common.hpp>

#include "platform/log/Debug.h"
#include "platform/window/GlLimits.h"
#include "platform/window/RenderTarget.h"
#include "window/WindowFixture.h"

namespace {

class WindowSizeTest : public test::WindowFixture {
protected:
    // Resizes the window through the X server, as the window system does at any time: here
    // after the window's events were pumped, before the picture.
    void ResizeByWindowSystem(int width, int height) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info)) << SDL_GetError();
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        XResizeWindow(info.info.x11.display, info.info.x11.window, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
        XSync(info.info.x11.display, False);
    }
};

TEST_F(WindowSizeTest, AWindowResizedToAnySizeKeepsDrawingAndCapturing) {
    if (IsSkipped()) return;
    Load("MainMenu");
    struct Case {
        int width;
        int height;
    };
    for (const Case& size : {Case{32767, 32767}, Case{1, 1}, Case{32767, 2}, Case{kWidth, kHeight}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ResizeByWindowSystem(size.width, size.height);
        window->Render();
        Frames(2);
        EXPECT_EQ(window->size(),
                  glm::min(glm::ivec2(size.width, size.height), glm::ivec2(engine::WindowSettings::kMaxSide)));
        const glm::ivec2 drawable = window->drawableSize();
        const std::vector<unsigned char> picture = window->Capture();
        EXPECT_EQ(picture.size(), static_cast<std::size_t>(drawable.x) * drawable.y * 4);
    }
    EXPECT_GT(DistinctColours(window->Capture()), 8) << "a blank frame once back at the first size";
}

// Off-screen buffers the driver cannot complete (here past its texture limit) are refused with
// one log line for that size, and made again once the size fits.
TEST_F(WindowSizeTest, BuffersTheDriverCannotCompleteAreRefusedWithOneLogLine) {
    if (IsSkipped()) return;
    const engine::GlLimits limits = engine::GlLimits::Read();
    engine::RenderTarget target;
    const engine::LogCapture log;
    EXPECT_FALSE(target.Bind(limits.maxSize() + glm::ivec2(1)));
    EXPECT_FALSE(target.Bind(limits.maxSize() + glm::ivec2(1)));
    EXPECT_EQ(log.Count("no off-screen buffers"), 1) << "once for the size, not each frame";
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0) << "the incomplete buffers are left bound";
    EXPECT_TRUE(target.Bind(glm::ivec2(kWidth, kHeight)));
    EXPECT_NE(target.colorTexture(), 0u);
}

}  // namespace
