#pragma once
// HudTemplate: the in-level HUD of a mission scene: a canvas holding HudMenuListener with its
// readouts, each on a translucent plate beside a word that says what it is (top left the mode and
// level and the kills; bottom right the weapon in hand with its ammunition, the grenades and the
// medkits), the buttons with their keys printed on them (pause and weapon wheel top right, the
// medkit bottom right, auto-shoot bottom left), the use button (handed to the player's use step),
// the toast box, the weapon wheel, a first-level hint and the two layouts (normal and mounted
// gun). The survival HUD shows the wave and the soldiers left in it in place of the mission's
// numbers, whose texts it keeps writing unseen.

class FPSPlayer;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HudMenuListener;

class HudTemplate {
public:
    static engine::GameObject* Build(FPSPlayer& player);
    static engine::GameObject* BuildSurvival(FPSPlayer& player);

private:
    static void AddMissionPlate(HudMenuListener& hud, engine::Transform& parent);
    static void AddSurvivalPlate(engine::Transform& parent);
    static void AddMainLayout(HudMenuListener& hud, engine::Transform& parent);
    static void AddWeaponPlate(engine::Transform& parent, FPSPlayer& player, const char* prefix);
    static void AddMountedLayout(HudMenuListener& hud, engine::Transform& parent, FPSPlayer& player);
    static void AddHint(engine::Transform& parent);
    static void AddOverlays(HudMenuListener& hud, engine::Transform& parent);
};
