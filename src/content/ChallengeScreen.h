#pragma once
// ChallengeScreen: "Menus/ChallengePanel", the challenges screen: one row per challenge of the
// challenge list, the gold and achievement-point balances with the bar that fills toward the
// full scale, the name entry and the player's name. Its root carries ChallengeListener.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ChallengeListener;

class ChallengeScreen {
public:
    static engine::GameObject* Build();

private:
    // Row `n`: number, name, icon, collect button, collected mark, pending mark, and the holders
    // of the points and gold texts, in that order.
    static engine::GameObject* BuildRow(ChallengeListener& screen, engine::Transform& list, int n);
    static void BuildNameEntry(ChallengeListener& screen, engine::Transform& parent);
};
