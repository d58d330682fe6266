/*
 * DrawLine appends to the running engine's instance, and its size check keeps the vector within
 * the capacity the constructor reserved.
 */
#include "platform/scene/DebugLines.h"

#include "platform/core/Engine.h"

namespace engine {

DebugLines& DebugLines::Get() { return Engine::Current().System<DebugLines>(); }

void DebugLines::DrawLine(Vector3 from, Vector3 to, Color color) {
    std::vector<DebugLine>& lines = Get().lines_;
    if (lines.size() < kMaxLines) lines.push_back({from, to, color});
}

}  // namespace engine
