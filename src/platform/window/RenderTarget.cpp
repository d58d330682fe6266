/*
 * Owns one framebuffer with a colour texture and a depth renderbuffer, which Bind remakes only
 * when the size asked for differs from the last. Make records in complete_ whether the driver
 * accepted them, and Bind reads that before it touches the framebuffer or viewport.
 */
#include "platform/window/RenderTarget.h"

#include "platform/log/Debug.h"

namespace engine {

bool RenderTarget::Bind(glm::ivec2 size) {
    if (size != size_) Make(size);
    if (!complete_) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
    return true;
}

void RenderTarget::Make(glm::ivec2 size) {
    Release();
    size_ = size;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has a single level, and GL's default minifying filter expects mipmaps: without
    // this line it could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    complete_ = status == GL_FRAMEBUFFER_COMPLETE;
    if (complete_) return;
    Debug::LogWarning(
        "Window: no off-screen buffers at {}x{} (framebuffer status 0x{:x}); the view is drawn "
        "straight to the window",
        size.x, size.y, status);
    // Release also zeroes size_, so it is stored again below; Bind then sees an unchanged size and
    // returns false without another attempt.
    Release();
    size_ = size;  // not tried again until the size changes
}

// Works with nothing made yet and when called twice, since the names are zeroed after deletion.
void RenderTarget::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    if (color_ != 0) glDeleteTextures(1, &color_);
    framebuffer_ = color_ = depth_ = 0;
    size_ = glm::ivec2(0);
    complete_ = false;
}

}  // namespace engine
