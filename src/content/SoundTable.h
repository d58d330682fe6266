#pragma once
// SoundTable: every sound of the game, one row each with its length and the recipe the window
// synthesises it from. The audio manager's named sounds (music, screen sounds, the enemies'
// taunts, the headshot) also give its volume and whether it loops (music does; everything else
// plays once); the world's sounds (the player's, the soldiers' shots, steps, impacts, pickups,
// coins) are played by their objects.

#include <memory>
#include <string_view>
#include <vector>

#include "device/Sound.h"

class SoundTable {
public:
    static std::vector<Sound> Build();
    // The clip of the table's sound `name` (a sound an object plays itself); a name the table does
    // not hold is a logged error and null.
    static std::shared_ptr<const engine::AudioClip> Clip(std::string_view name);
    // A clip of every sound of the table, for the window to synthesise before they play.
    static std::vector<std::shared_ptr<const engine::AudioClip>> Clips();
};
