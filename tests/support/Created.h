#pragma once
// A resource a test scene's stand-in made, and the game time it was made at.

#include <string>

namespace test {

struct Created {
    std::string path;
    float time;
};

}  // namespace test
