#pragma once
// The largest picture the GL context can draw: the least of its texture, renderbuffer and
// viewport limits. A window or an off-screen target past them fails in the driver (or kills
// the process inside it), so every drawn size is kept within them.

#include <glm/vec2.hpp>

namespace engine {

class GlLimits {
public:
    // The limits of the current GL context.
    static GlLimits Read();

    glm::ivec2 maxSize() const { return maxSize_; }
    // `size` scaled down to fit the limits, keeping its shape; at least one pixel a side.
    glm::ivec2 Fit(glm::ivec2 size) const;

private:
    glm::ivec2 maxSize_{1};
};

}  // namespace engine
