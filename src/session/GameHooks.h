#pragma once
// Installs the game's rules where the framework and the world hand over to the game: the enemy
// death sequence and the grenade count after every throw. Once per engine, before a gameplay
// scene loads.

class GameHooks {
public:
    static void Install();
};
