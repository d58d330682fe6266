#pragma once
// MissionScene: the builder shared by the mission scenes. Each scene has its own palette (the
// ground's, walls' and crates' colours and patterns, and its sky) and layout seed; all hold the audio manager, the
// soldier roster ("NPC Manager"), the environment (ground and boundary walls), the player with its camera and fade
// panel, the HUD, the level session with a level template for every level of the scene's mode, and the wave spawner.

#include <span>
#include <string_view>

#include "content/WorldKit.h"
#include "platform/core/Color.h"
#include "platform/scene/Atmosphere.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct ScenePalette {
    int mode;                // the mission mode whose level scene this is
    std::string_view scene;  // that mode's level scene, from the mode table
    int layoutSeed;          // keys the scene's level layouts
    Paint ground;
    Paint walls;
    Paint cover;
    engine::Color coin;
    engine::Sky sky;
};

class MissionScene {
public:
    static constexpr float kArenaHalfSize = 45.0f;  // beyond every spawn point of every level

    // The level scenes of the mode table's modes, in mode order, which is build order.
    static std::span<const ScenePalette> Palettes();
    // Builds the scene's objects in the scene being loaded.
    static void Build(const ScenePalette& palette);
    // The walled square every gameplay map stands in: its ground and four walls under `parent`.
    static void BuildArena(engine::Transform& parent, Paint ground, Paint walls);

private:
    static engine::GameObject* BuildEnvironment(const ScenePalette& palette);
    static void BuildSession(const ScenePalette& palette, engine::GameObject& envo, engine::GameObject& player);
};
