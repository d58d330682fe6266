/*
 * Keeps a depth-only framebuffer for the sun's view and computes the matrix that goes with it.
 * Begin remakes the texture only when the requested size differs from the last one, then binds and
 * clears it for the casters. SunViewProjection reads the size Begin left behind, so it belongs
 * after Begin in a frame; called earlier, it would snap to the old texel grid.
 */
#include "platform/window/ShadowMap.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/log/Debug.h"

namespace engine {

namespace {

constexpr float kDepthReach = 80.0f;  // metres toward and away from the sun that cast and receive

}  // namespace

bool ShadowMap::Begin(int size) {
    if (size != size_) Make(size);
    if (!complete_) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

Matrix4x4 ShadowMap::SunViewProjection(Vector3 centre, Vector3 towardSun) const {
    // The eye stays at the origin, so the view only rotates and the texel grid keeps its place in
    // the world as the centre moves. The sun must not stand straight overhead, where this up
    // vector gives no sideways axis.
    const Matrix4x4 view = glm::lookAtLH(Vector3(0.0f), -towardSun, Vector3(0.0f, 1.0f, 0.0f));
    const Vector3 seen = Vector3(view * glm::vec4(centre, 1.0f));
    // At 2048 texels one texel is 80 / 2048 = 0.039 m, so seen.x = 1.0 snaps down to 25 texels,
    // about 0.977 m.
    const float texel = 2.0f * kReach / static_cast<float>(std::max(size_, 1));
    const float x = std::floor(seen.x / texel) * texel;
    const float y = std::floor(seen.y / texel) * texel;
    return glm::orthoLH_NO(x - kReach, x + kReach, y - kReach, y + kReach, seen.z - kDepthReach, seen.z + kDepthReach) *
           view;
}

void ShadowMap::Make(int size) {
    Release();
    size_ = size;
    if (size <= 0) return;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float lit[] = {1.0f, 1.0f, 1.0f, 1.0f};  // beyond the map nothing is shadowed
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // With no colour attachment, both buffers are turned off so that the framebuffer can be
    // complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    complete_ = status == GL_FRAMEBUFFER_COMPLETE;
    if (complete_) return;
    Debug::LogWarning("Window: no shadow map of {} texels (framebuffer status 0x{:x}); nothing casts shadows", size,
                      status);
    Release();
    size_ = size;  // not tried again until the size changes
}

void ShadowMap::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_ != 0) glDeleteTextures(1, &depth_);
    framebuffer_ = depth_ = 0;
    size_ = 0;
    complete_ = false;
}

}  // namespace engine
