#pragma once
// SceneRun: any scene of the build played headless for a while, with scripted key taps, for the
// test benches that no bot plays (`fps autoplay --scene NAME --keys Space@1.5,R@4`). The
// transcript shows each scene load, each key tap and each line the game logged; the summary the
// scene it ended in and its object count. `fps scenes` lists the scenes of the build.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

class SceneRun {
public:
    struct KeyTap {
        engine::KeyCode key = engine::KeyCode::None;
        std::string name;   // as written
        double time = 0.0;  // game seconds after the scene began
    };

    // "K@t,..." as taps in time order; an error message (and no taps) for a bad entry.
    static std::string ParseKeys(const std::string& text, std::vector<KeyTap>& taps);
    // Prints the scenes `registerContent` registers, one name a line, in build order.
    static int List(std::ostream& out, const std::function<void()>& registerContent);
    // Returns the exit code: 0 after `maxSeconds`, kExitFailure for a scene not in the build.
    static int Run(const std::string& scene, const std::vector<KeyTap>& taps, double maxSeconds, bool json,
                   std::uint32_t seed, std::ostream& out, const std::function<void()>& registerContent);
};
