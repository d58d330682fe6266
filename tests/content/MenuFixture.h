#pragma once
// The game's content from its first scene: the main menu scene loaded, both simulated ad
// networks always filling within a few frames with their rewarded videos ready, and the log
// captured. Open() puts a menu screen in place of the main menu as the menus hand over.

#include <memory>
#include <string>
#include <string_view>

#include "content/ContentFixture.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/services/AdNetworkA.h"
#include "platform/services/AdNetworkB.h"
#include "platform/ui/Button.h"

namespace test {

class MenuFixture : public ContentFixture {
protected:
    MenuFixture() {
        Kro_AdsManager::_instance = nullptr;
        engine.AddSystem(
            std::make_unique<engine::AdNetworkA>(engine::AdNetworkA::Settings{.seed = 5,
                                                                              .fillProbability = 1.0,
                                                                              .initializeLatencySeconds = 0.1,
                                                                              .loadLatencySeconds = 0.1,
                                                                              .showDurationSeconds = 0.5}));
        engine.AddSystem(
            std::make_unique<engine::AdNetworkB>(engine::AdNetworkB::Settings{.seed = 5,
                                                                              .fillProbability = 1.0,
                                                                              .initializeLatencySeconds = 0.1,
                                                                              .loadLatencySeconds = 0.1,
                                                                              .showDurationSeconds = 0.5}));
        engine::SceneManager::LoadScene("MainMenu");
        engine.RunUntil(
            [] {
                const Kro_AdsManager* ads = Kro_AdsManager::_instance.Get();
                return ads && ads->isRewardedReady && engine::AdNetworkB::Current().IsReady("Rewarded_Android");
            },
            3.0);
    }

    // Destroys the open main menu and creates the screen at `path`, opened by two frames.
    engine::GameObject& Open(std::string_view path) {
        if (engine::GameObject* menu = engine::GameObject::FindWithTag("MainMenu")) engine::Object::Destroy(menu);
        engine::GameObject* screen = engine::Resources::Instantiate(path);
        engine.Step(engine.frameSeconds());
        engine.Step(engine.frameSeconds());
        return *screen;
    }

public:
    // The first active object called `name` under `root`; "Tab/Name" looks under the object
    // "Tab" first.
    static engine::GameObject* Named(engine::GameObject& root, std::string_view path) {
        if (const auto slash = path.find('/'); slash != std::string_view::npos) {
            engine::GameObject* tab = Named(root, path.substr(0, slash));
            return tab ? Named(*tab, path.substr(slash + 1)) : nullptr;
        }
        if (!root.activeInHierarchy()) return nullptr;
        if (root.name() == path) return &root;
        for (engine::Transform* child : root.transform().children()) {
            if (engine::GameObject* found = Named(child->gameObject(), path)) return found;
        }
        return nullptr;
    }

    static engine::Button* ButtonAt(engine::GameObject& root, std::string_view path) {
        engine::GameObject* object = Named(root, path);
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }

    static int Stored(std::string_view key) { return engine::Prefs().GetInt(key, 0); }

protected:
    engine::LogCapture log;
};

}  // namespace test
