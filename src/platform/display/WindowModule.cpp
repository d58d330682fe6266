#include "platform/display/WindowModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>

#include "platform/display/ModuleFileCheck.h"

namespace engine {

namespace {

using OpenFunction = decltype(&OpenGameWindow);

// The module's entry point, loaded once; null with the reason in `error` when it cannot be.
OpenFunction LoadEntry(std::string& error) {
    static OpenFunction entry = nullptr;
    if (entry != nullptr) return entry;
    const std::string path = WindowModule::Path().string();
    if (const auto problem = ModuleFileProblem(path)) {
        error = "cannot load the window module " + path + ": " + *problem;
        return nullptr;
    }
    // Every symbol is bound now, so a module that does not fit the program fails here, in
    // one line, and not in the middle of a frame.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        error = "cannot load the window module " + path + ": " + dlerror();
        return nullptr;
    }
    entry = reinterpret_cast<OpenFunction>(dlsym(module, "OpenGameWindow"));
    if (entry == nullptr) {
        error = "the window module " + path + " has no entry point: " + dlerror();
        dlclose(module);
    }
    return entry;
}

}  // namespace

std::unique_ptr<GameWindow> WindowModule::Open(const WindowSettings& settings, std::string& error) {
    // Without a display to name, the module is not even loaded (SDL would warn about the
    // session first, and a headless run maps none of its libraries).
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    const OpenFunction entry = LoadEntry(error);
    if (entry == nullptr) return nullptr;
    return std::unique_ptr<GameWindow>(entry(settings, error));
}

std::filesystem::path WindowModule::Path() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return (failed ? std::filesystem::path(".") : program.parent_path()) / kFileName;
}

}  // namespace engine
