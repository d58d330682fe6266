#pragma once
// Scenes registered by name, in build order (the build index), and loaded by name or index.
// A load takes effect at the start of the next frame: the active scene's objects are disabled
// and destroyed, then the new scene is built. Objects kept with DontDestroyOnLoad survive.

#include "platform/core/GameObject.h"
#include "platform/core/ListenerList.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneManager {
public:
    // Builds a scene's objects; they are created in the scene being loaded.
    using Builder = std::function<void()>;

    // Adds a scene to the build; returns its build index.
    static int Register(std::string name, Builder builder);
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    // The build index of the scene called `name`, or -1 when it is not in the build.
    static int GetBuildIndex(std::string_view name);
    // The name of the scene at `buildIndex`, or empty when there is none.
    static std::string_view sceneName(int buildIndex);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
    // Raised once a requested scene has been built, at the start of the frame that loaded it.
    static ListenerList<>& sceneLoaded();

private:
    friend class Engine;
    struct Entry {
        std::string name;
        Builder builder;
    };

    // The load requested during this frame, if any, taken by the engine at the next frame.
    std::optional<int> TakeRequest() { return std::exchange(request_, std::nullopt); }
    const Entry& entry(int buildIndex) const { return entries_[static_cast<std::size_t>(buildIndex)]; }

    std::vector<Entry> entries_;
    std::optional<int> request_;
    Scene active_{"Untitled", -1};
    ListenerList<> loaded_;
};

}  // namespace engine
