#pragma once
// SoundTable: the audio manager's named sounds (music, screen sounds and the enemies' taunts),
// with headless clips of their lengths, and the world's sounds (the headshot). Music loops; everything else plays once.

#include <memory>
#include <string_view>
#include <vector>

#include "device/Sound.h"

class SoundTable {
public:
    static std::vector<Sound> Build();
    // The clip of the table's sound `name` (a world sound played at a place), or null.
    static std::shared_ptr<const engine::AudioClip> Clip(std::string_view name);
};
