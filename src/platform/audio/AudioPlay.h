#pragma once
// One sound that started playing, as the mixer records it for tests and transcripts.

#include <string>

namespace engine {

struct AudioPlay {
    std::string clip;    // the clip's name
    std::string source;  // the name of the object whose source played it
    double time = 0.0;   // real seconds since start when it began
    int frame = 0;
    float volume = 0.0f;  // the source volume, times the one-shot scale
    bool oneShot = false;
};

}  // namespace engine
