#pragma once

namespace engine {

// The shared libraries a window brings in (SDL's X11 and sound back ends, the GL driver) keep
// blocks past exit through their own globals. Unloaded when the window closes, they would leave
// those blocks pointing into nothing the leak checker of the sanitizer build can name; kept
// loaded until the process ends (they would be mapped again by the next window anyway), the
// blocks stay reachable and the checker reports only leaks that are really leaks.
class LoadedLibraries {
public:
    // Marks every shared library loaded now as one that is never unloaded.
    static void KeepUntilExit();
};

}  // namespace engine
