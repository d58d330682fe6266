/*
 * Reads the context's limits into a value object once, then shrinks requested sizes to them by one
 * common factor.
 */
#include "platform/window/GlLimits.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/window/GlApi.h"

namespace engine {

GlLimits GlLimits::Read() {
    GLint texture = 0;
    GLint renderbuffer = 0;
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    const int side = std::min(texture, renderbuffer);
    GlLimits limits;
    limits.maxSize_ = glm::max(glm::ivec2(std::min(side, viewport[0]), std::min(side, viewport[1])), glm::ivec2(1));
    return limits;
}

glm::ivec2 GlLimits::Fit(glm::ivec2 size) const {
    size = glm::max(size, glm::ivec2(1));
    // One factor for both sides keeps the shape: at limits of 4096 x 4096, 8192 x 2048 gives 0.5
    // and becomes 4096 x 1024. The 1.0 stops small sizes from growing.
    const double scale =
        std::min({1.0, static_cast<double>(maxSize_.x) / size.x, static_cast<double>(maxSize_.y) / size.y});
    const glm::ivec2 fitted(static_cast<int>(size.x * scale), static_cast<int>(size.y * scale));
    return glm::clamp(fitted, glm::ivec2(1), maxSize_);
}

}  // namespace engine
