#pragma once
// MissionProps: the moving scenery of a mission scene, all outside the arena's walls and without
// colliders, so nothing of it is in the fight's way: a turning beacon and a fan on the walls, a
// scrolling river, and a walking machine whose stomps shake only cameras near it.

namespace engine {
class Transform;
}

class MissionProps {
public:
    static constexpr float kWalkerShakeReach = 30.0f;  // metres from a stomp where its shake fades out

    static void Build(engine::Transform& parent);
};
