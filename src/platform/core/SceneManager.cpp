/*
 * Keeps the scene list, whose positions are the build indices, inside the current engine, and
 * turns load calls into a pending request. Loading by name or index only checks the target and
 * stores its index; the engine later takes that request and does the actual switch.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

namespace engine {

// Registering a known name swaps its builder and keeps its index, so indices already handed out
// stay valid.
int SceneManager::Register(std::string name, Builder builder) {
    auto& self = Engine::Current().scenes_;
    if (const int index = GetBuildIndex(name); index >= 0) {
        self.entries_[static_cast<std::size_t>(index)].builder = std::move(builder);
        return index;
    }
    self.entries_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(self.entries_.size()) - 1;
}

// The view points into the stored entry, so don't hold it across a Register call, which may move
// the entries.
std::string_view SceneManager::sceneName(int buildIndex) {
    const auto& entries = Engine::Current().scenes_.entries_;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries.size())) return {};
    return entries[static_cast<std::size_t>(buildIndex)].name;
}

int SceneManager::GetBuildIndex(std::string_view name) {
    const auto& entries = Engine::Current().scenes_.entries_;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void SceneManager::LoadScene(std::string_view name) {
    auto& self = Engine::Current().scenes_;
    if (const int index = GetBuildIndex(name); index >= 0) {
        // A later valid load in the same frame replaces this one; a refused load leaves it
        // pending.
        self.request_ = index;
        return;
    }
    Debug::LogError("Scene '{}' couldn't be loaded: it is not in the build; '{}' goes on", name, self.active_.name);
}

void SceneManager::LoadScene(int buildIndex) {
    auto& self = Engine::Current().scenes_;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(self.entries_.size())) {
        Debug::LogError("Scene with build index {} couldn't be loaded: the build has {} scenes; '{}' goes on",
                        buildIndex, self.entries_.size(), self.active_.name);
        return;
    }
    self.request_ = buildIndex;
}

Scene SceneManager::GetActiveScene() { return Engine::Current().scenes_.active_; }

ListenerList<>& SceneManager::sceneLoaded() { return Engine::Current().scenes_.loaded_; }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().scenes_.entries_.size()); }

}  // namespace engine
