#pragma once
// An ad request: the default request with no targeting is all the game sends.

namespace engine {

struct AdRequest {};

}  // namespace engine
