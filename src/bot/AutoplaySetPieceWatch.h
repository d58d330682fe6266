#pragma once
// AutoplaySetPieceWatch: the transcript's lines for a level's set pieces: the mounted gun taken
// (its HUD layout shown) and left (as the level session announces it: the end screens hide that
// layout too), a cutscene starting and handing back (its camera shown and hidden), and each
// objective reached. Beside that announcement it only reads the scene.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/ListenerList.h"

class CutsceneManager;
class GameManager;
class ObjectivesManager;
namespace engine {
class Collider;
}
class Transcript;

class AutoplaySetPieceWatch {
public:
    explicit AutoplaySetPieceWatch(Transcript& transcript) : transcript_(transcript) {}
    ~AutoplaySetPieceWatch();
    AutoplaySetPieceWatch(const AutoplaySetPieceWatch&) = delete;
    AutoplaySetPieceWatch& operator=(const AutoplaySetPieceWatch&) = delete;

    void Observe();

private:
    void WatchMountedGun();
    // Listens to the level session's unmount, once per session.
    void ListenForUnmount();
    void WatchCutscene();
    void WatchObjectives();
    void Add(const std::string& kind, const std::string& text, nlohmann::json data);

    Transcript& transcript_;
    engine::Ref<engine::GameObject> mountedLayout_;
    bool mounted_ = false;
    engine::Ref<GameManager> session_;
    engine::ListenerId unmountListener_ = 0;
    bool unmounted_ = false;              // announced since the last look
    engine::Ref<engine::Collider> zone_;  // the emplacement's entry, while it is open
    bool zoneSearched_ = false;
    engine::Ref<CutsceneManager> cutscene_;
    engine::Ref<engine::GameObject> opening_;  // the cutscene's animated object
    bool cutscenePlaying_ = false;
    engine::Ref<ObjectivesManager> objectives_;
    int objectivesReached_ = 0;
};
