#pragma once
// Autoplay: one mission level played headless by the bot. It starts an engine with the run's
// seed and a fixed 1/60 s frame, registers the game's content, leaves the profile and run values
// as the menus would, loads the mode's scene and steps frames until the level ends or the game
// time limit passes; after the end screen it can press one of its buttons and run until the
// scene load that follows. The transcript and a summary go to `out`. A game that stands still
// (a pause nobody resumes) ends the run too, once its frames pass the time limit's budget.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

class FrameDriver;
class ReplayReader;

struct AutoplayOptions {
    int mode = 1;
    int level = 1;
    std::uint32_t seed = 1;
    bool idle = false;
    bool watchCutscenes = false;  // watch a level's opening cutscene to its end instead of skipping it
    bool json = false;
    std::string then = "quit";       // next, restart, menu or quit
    double maxSeconds = 900.0;       // of game time; on the road, of driver time per level
    bool road = false;               // played from the main menu
    int levels = 1;                  // levels the road plays
    bool survival = false;           // a survival run in place of a mission level
    int waves = 3;                   // survival waves the bot fights before it stops and dies
    std::string analyticsFile;       // the analytics events file; empty writes none
    std::string scene;               // any scene of the build, run without the bot
    std::string keys;                // the scene run's key taps, "K@t,..."
    FrameDriver* driver = nullptr;   // what steps the frames (a window); null: headless
    std::string recordFile;          // records the run into this replay file; empty: none
    std::string program;             // the program's version, for a recorded replay's header
    ReplayReader* replay = nullptr;  // plays this replay in place of the bot (and the driver), with
                                     // the options that shaped its run (ReplayStart)
    long dumpFrame = 0;              // a replay played to this frame writes its state to `dump`
    std::ostream* dump = nullptr;
};

class Autoplay {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Driver seconds allowed after the end screen's button for the scene load to happen.
    static constexpr double kLeaveSeconds = 10.0;
    // The end screen button that `then` presses; empty for quit.
    static std::string ButtonOf(const std::string& then);

    // Runs on the installed preference store; `registerContent` registers the scenes and
    // resources on the new engine. Returns the exit code: 0 when the level ran to its clear or
    // fail screen, kExitTimeout when the time limit or its frame budget passed first,
    // kExitReplayParted when a replay's state parted from its recording (the transcript's last
    // line says where). Throws ReplayError when the replay file to record cannot be written.
    static int Run(const AutoplayOptions& options, std::ostream& out, const std::function<void()>& registerContent);
};
