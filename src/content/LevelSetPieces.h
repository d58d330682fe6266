#pragma once
// LevelSetPieces: the set pieces some mission levels add to their generated layout: the gun
// emplacement of level 3, the opening cutscene of levels 1 and 3, and the objectives of level 2.
// They are bound to the player the level session holds.

#include "content/LevelLayout.h"

namespace engine {
class Transform;
}

class LevelSetPieces {
public:
    static constexpr int kEmplacementLevel = 3;
    static constexpr int kObjectivesLevel = 2;
    static constexpr float kEmplacementDistance = 3.0f;  // from the player's spawn toward the first enemy spawn
    static constexpr float kFirstCheckpoint = 15.0f;     // game seconds into the level
    static constexpr float kSecondCheckpoint = 30.0f;
    // The opening clip's moments, in seconds.
    static constexpr float kCrateDrop = 1.0f;
    static constexpr float kOpeningHandOver = 2.5f;
    static constexpr float kWakeHandOver = 2.0f;  // after the third-person body shows (level 1)

    static bool HasCutscene(int level) { return level == 1 || level == kEmplacementLevel; }

    // Adds `level`'s set pieces under `parent`.
    static void Add(int level, engine::Transform& parent, const LevelPlan& plan);

private:
    static void AddEmplacement(engine::Transform& parent, const LevelPlan& plan);
    static void AddCutscene(engine::Transform& parent, const LevelPlan& plan);
    static void AddObjectives(engine::Transform& parent, const LevelPlan& plan);
};
