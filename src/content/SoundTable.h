#pragma once
// SoundTable: the audio manager's named sounds (music, screen sounds and the enemies' taunts),
// with headless clips of their lengths. Music loops; everything else plays once.

#include <vector>

#include "device/Sound.h"

class SoundTable {
public:
    static std::vector<Sound> Build();
};
