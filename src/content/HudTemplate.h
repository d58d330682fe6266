#pragma once
// HudTemplate: the in-level HUD of a mission scene: a canvas holding HudMenuListener with its
// kill readout, mode and level numbers, medkit and grenade counts, the auto-shoot pair, the
// pause and medkit buttons, the use button (handed to the player's use step), the ammunition
// readout, the toast box, the weapon wheel and the two
// layouts (normal and mounted gun).

class FPSPlayer;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HudMenuListener;

class HudTemplate {
public:
    static engine::GameObject* Build(FPSPlayer& player);

private:
    static void AddMainLayout(HudMenuListener& hud, engine::Transform& parent);
    static void AddAmmoReadout(HudMenuListener& hud);
    static void AddMountedLayout(HudMenuListener& hud, engine::Transform& parent);
    static void AddOverlays(HudMenuListener& hud, engine::Transform& parent);
};
