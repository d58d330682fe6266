#pragma once
// GameType: the values of the stored "Game Type", which lays the player's HUD out for the kind
// of game: the wave and warm-up readouts show only in a wave game. Nothing writes the key yet,
// so it reads as a mission game.

enum class GameType : int {
    Missions = 0,
    Waves = 2,
};
