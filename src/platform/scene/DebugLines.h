#pragma once
// DebugLines: the engine's debug view, lines drawn in world space for one frame. Code draws them
// during the frame; a window draws them over the scene after it, and the next frame starts with
// none. Past kMaxLines a frame's further lines are dropped, so drawing never allocates.

#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/MathTypes.h"

namespace engine {

struct DebugLine {
    Vector3 from{0.0f};
    Vector3 to{0.0f};
    Color color = Color::white;
};

class DebugLines final : public EngineSystem {
public:
    static constexpr std::size_t kMaxLines = 1024;

    // The running engine's debug view.
    static DebugLines& Get();
    // A line from `from` to `to` for the rest of this frame.
    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::white);

    DebugLines() { lines_.reserve(kMaxLines); }
    std::span<const DebugLine> lines() const { return lines_; }

    void FrameStep(double /*realSeconds*/) override { lines_.clear(); }

private:
    std::vector<DebugLine> lines_;
};

}  // namespace engine
