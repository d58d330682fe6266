#pragma once
// AutoplaySetPieceWatch: the transcript's lines for a level's set pieces: the mounted gun taken
// and left (its HUD layout shown and hidden), a cutscene starting and handing back (its camera
// shown and hidden), and each objective reached. It only reads the scene.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"

class CutsceneManager;
class ObjectivesManager;
namespace engine {
class Collider;
}
class Transcript;

class AutoplaySetPieceWatch {
public:
    explicit AutoplaySetPieceWatch(Transcript& transcript) : transcript_(transcript) {}

    void Observe();

private:
    void WatchMountedGun();
    void WatchCutscene();
    void WatchObjectives();
    void Add(const std::string& kind, const std::string& text, nlohmann::json data);

    Transcript& transcript_;
    engine::Ref<engine::GameObject> mountedLayout_;
    bool mounted_ = false;
    engine::Ref<engine::Collider> zone_;  // the emplacement's entry, while it is open
    bool zoneSearched_ = false;
    engine::Ref<CutsceneManager> cutscene_;
    engine::Ref<engine::GameObject> opening_;  // the cutscene's animated object
    bool cutscenePlaying_ = false;
    engine::Ref<ObjectivesManager> objectives_;
    int objectivesReached_ = 0;
};
