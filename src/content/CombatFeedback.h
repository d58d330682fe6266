#pragma once
// CombatFeedback: a gameplay scene's game rules that answer the world's combat events: the
// headshot rule on soldiers' hit zones, the tactical enemies' death step, and the kill-streak
// announcer with its text on the HUD's main layout.

namespace engine {
class GameObject;
}

class CombatFeedback {
public:
    // Adds them to the scene whose HUD canvas is `hudCanvas`.
    static void Build(engine::GameObject& hudCanvas);
};
