#pragma once
// The real fps program started by the shell with the dynamic loader naming every object it maps
// (LD_DEBUG=files, into files of its own so the program's output stays apart): what a run
// loads, the libraries it was linked with and the ones it opened itself.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/TempDir.h"

namespace test {

// The libraries of the window: a headless run maps none of them.
constexpr std::string_view kWindowLibraries[] = {"SDL2",   "libGL",  "libOpenGL", "libEGL",
                                                 "libX11", "libxcb", "wayland",   "libpulse",
                                                 "asound", "libstb", "libdbus",   "fps-window.so"};

struct LoaderRun {
    int status = -1;                   // the exit code, or -1 when a signal ended the program
    std::string err;                   // its standard error
    std::vector<std::string> objects;  // every object the loader mapped, as it named them

    // The first mapped object whose name holds `part`, or empty.
    std::string Mapped(std::string_view part) const {
        for (const std::string& object : objects) {
            if (object.find(part) != std::string::npos) return object;
        }
        return {};
    }
    // The first mapped library of the window, or empty.
    std::string WindowLibrary() const {
        for (const std::string_view library : kWindowLibraries) {
            if (std::string found = Mapped(library); !found.empty()) return found;
        }
        return {};
    }
};

// Runs `program ARGUMENTS` in `folder` with the shell, after `before` (variables set or unset).
inline LoaderRun RunNamingObjects(const std::filesystem::path& folder, const std::string& program,
                                  const std::string& arguments, const std::string& before = "") {
    const std::filesystem::path log = folder / "loader";
    const std::string line = "cd '" + folder.string() + "' && " + before + " LD_DEBUG=files LD_DEBUG_OUTPUT='" +
                             log.string() + "' '" + program + "' " + arguments + " 2>stderr.txt >/dev/null";
    LoaderRun run;
    const int status = std::system(line.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(folder / "stderr.txt");
    // One file per process, "loader.PID"; its lines read "PID: file=NAME [0];  needed by ...".
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("loader.", 0) != 0) continue;
        std::istringstream lines(ReadFile(entry.path()));
        for (std::string text; std::getline(lines, text);) {
            const std::size_t at = text.find("file=");
            if (at != std::string::npos) run.objects.push_back(text.substr(at + 5, text.find(' ', at) - at - 5));
        }
        std::filesystem::remove(entry.path());
    }
    return run;
}

}  // namespace test
