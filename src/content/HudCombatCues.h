#pragma once
// HudCombatCues: the HUD's cues of the fight, under one group that shows them with the HUD's
// layouts: arrows around the crosshair toward whoever hit the player, a tinted frame and a
// "Bullet time" label while bullet time runs, the kill feed under the mission's numbers at the
// top left, and the round minimap at the top right under the pause and weapon buttons.

class FPSPlayer;
class HudMenuListener;

namespace engine {
class Transform;
}

class HudCombatCues {
public:
    static void Build(HudMenuListener& hud, engine::Transform& parent, FPSPlayer& player);

private:
    static void AddDamageArrows(engine::Transform& parent, FPSPlayer& player);
    static void AddBulletTime(engine::Transform& parent, FPSPlayer& player);
    static void AddKillFeed(engine::Transform& parent, FPSPlayer& player);
    static void AddMinimap(engine::Transform& parent, FPSPlayer& player);
};
