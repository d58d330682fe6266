#pragma once

namespace engine {

// How a canvas is placed: over the screen, on a plane in front of the camera, or in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

}  // namespace engine
