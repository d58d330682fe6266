#pragma once
// PlayerTemplate: the player of the mission scenes: the framework's body, view and weapon
// inventory (stocked from the weapon catalogue, each weapon with auto-shoot and its ammunition
// publisher), FPSPlayer on the root with its sounds, two
// audio outputs and post effects, the sights view on the camera, the player's canvas (the sniper
// scope, health readouts, crosshair, hit marker,
// pain flash, heal and coin effects), the framework's in-game menu and the full-screen fade panel.

namespace engine {
class GameObject;
class WeaponInventory;
}  // namespace engine

class PlayerTemplate {
public:
    // The player's root, at the origin; the level session moves it to the spawn point.
    static engine::GameObject* Build();

private:
    static void AddWeaponSteps(engine::WeaponInventory& inventory);
    static void AddSounds(engine::GameObject& root);
    static void AddCanvas(engine::GameObject& root);
    static void AddFadePanel(engine::GameObject& root);
    static void AddDeathCam(engine::GameObject& root);
};
