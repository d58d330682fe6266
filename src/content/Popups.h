#pragma once
// Popups: the short-lived notices shown over a level: "Menus/HeadShot" for a head hit and
// "Menus/ChallangeCompleted" when a challenge stage completes, "Menus/ScoreCounterTop" for a
// tactical enemy's kill. Each one made is announced (PopupEvents).

namespace engine {
class GameObject;
}

class Popups {
public:
    static constexpr float kHeadShotSeconds = 1.2f;
    static constexpr float kChallengeSeconds = 2.5f;
    static constexpr float kScoreCounterSeconds = 1.0f;

    static engine::GameObject* BuildHeadShot();
    static engine::GameObject* BuildChallengeCompleted();
    static engine::GameObject* BuildScoreCounterTop();

private:
    // A popup in slot `slot` (0 at the top) of the top centre.
    static engine::GameObject* Build(const char* rootName, const char* message, float seconds, int slot);
};
