#pragma once
// LayoutRules: what the window shows now, checked from the interface tree and the font's measured
// extents, as the renderer draws it. The canvases are taken in drawing order; a canvas with a
// full-window backdrop of alpha 0.6 or more hides those below it, so the rules look only at the
// canvases from the topmost such one up (what the player sees and can reach):
//   outside-window     an element's rectangle leaves the window (named without its children)
//   overlap            two interactive elements (active, operable buttons, sliders, fields) overlap
//   control-over-text  an interactive element overlaps a text that is not its own
// (both left out for an element wholly under an opaque picture drawn after it, as a list under a
// panel)
//   text-outside-box   a text, fitted, is larger than its own rectangle
//   text-below-minimum a text shrunk below the minimum size without an ellipsis
//   overlay-see-through a canvas of texts or controls with a full-window backdrop (a plain image,
//                      not a shape) under 0.6 alpha over another canvas that shows something: the
//                      screen below shows through (a fade or a tint of no content of its own is
//                      no overlay)

#include <string>
#include <vector>

#include "platform/core/MathTypes.h"

namespace engine {
class TextFit;
}

namespace test {

struct LayoutViolation {
    std::string screen;
    std::string size;  // WxH
    std::string path;  // element names from the canvas down, "A & B" for an overlap
    std::string rule;
    std::string rectangles;  // in window pixels, x0,y0 x1,y1 with y down
};

class LayoutRules {
public:
    static constexpr float kBackdropAlpha = 0.6f;

    LayoutRules(const engine::TextFit& fit, glm::ivec2 window) : fit_(fit), window_(window) {}

    // The faults of every active canvas, under `screen`'s name.
    std::vector<LayoutViolation> Check(const std::string& screen) const;

private:
    const engine::TextFit& fit_;
    glm::ivec2 window_;
};

}  // namespace test
