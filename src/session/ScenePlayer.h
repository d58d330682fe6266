#pragma once
// ScenePlayer: the player of the running gameplay session, for the scene's pickups and props
// that must reach the player without a reference set in the scene.

class FPSPlayer;

class ScenePlayer {
public:
    // The session's player, or null when no session (or no player) is running.
    static FPSPlayer* Current();
};
