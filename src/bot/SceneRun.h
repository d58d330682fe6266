#pragma once
// SceneRun: any scene of the build played headless for a while, with scripted key taps, for the
// test benches that no bot plays (`fps autoplay --scene NAME --keys Space@1.5,R@4`). The
// transcript shows each scene load, each key tap and each line the game logged; the summary the
// scene it ended in and its object count. `fps scenes` lists the scenes of the build. The run
// ends after its game seconds, or as a timeout once its frames pass their budget (a pause that
// freezes the game clock). Its analytics events go to the file the options name.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

struct AutoplayOptions;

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
    // Runs `options.scene` for `options.maxSeconds` of game time. Returns the exit code: 0 then,
    // kExitTimeout when the frame budget ran out first, kExitFailure for a scene not in the build.
    static int Run(const AutoplayOptions& options, const std::vector<KeyTap>& taps, std::ostream& out,
                   const std::function<void()>& registerContent);
};
