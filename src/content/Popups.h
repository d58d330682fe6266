#pragma once
// Popups: the short-lived notices shown over a level: "Menus/HeadShot" for a head hit and
// "Menus/ChallangeCompleted" when a challenge stage completes.

namespace engine {
class GameObject;
}

class Popups {
public:
    static constexpr float kHeadShotSeconds = 1.2f;
    static constexpr float kChallengeSeconds = 2.5f;

    static engine::GameObject* BuildHeadShot();
    static engine::GameObject* BuildChallengeCompleted();

private:
    static engine::GameObject* Build(const char* rootName, const char* message, float seconds, float height);
};
