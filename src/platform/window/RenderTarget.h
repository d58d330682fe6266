#pragma once
// The off-screen colour and depth buffers the 3D view is drawn into at the render resolution,
// before the screen pass scales it to the window. Resized when the size changes; buffers the
// driver cannot complete at a size are never drawn into (one log line for that size).

#include <glm/vec2.hpp>

#include "platform/window/GlApi.h"

namespace engine {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget() { Release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Binds the buffers for drawing at `size` pixels, making them first if needed; false, with
    // nothing bound, when the driver cannot make them complete at that size.
    bool Bind(glm::ivec2 size);
    GLuint colorTexture() const { return color_; }
    glm::ivec2 size() const { return size_; }

private:
    void Make(glm::ivec2 size);
    void Release();

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
    bool complete_ = false;
};

}  // namespace engine
