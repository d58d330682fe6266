#pragma once
// AutoplayPlayerWatch: the transcript's lines for the player's own states: bullet time turning
// on and off (with the time scale it left), aiming down sights raised and lowered, and the look
// sensitivity in use whenever it changes. It only reads the scene's player and look controller.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/KeptComponent.h"
#include "platform/world/WorldTags.h"

class FPSPlayer;
class Transcript;

class AutoplayPlayerWatch {
public:
    explicit AutoplayPlayerWatch(Transcript& transcript) : transcript_(transcript) {}

    void Observe();

private:
    void Add(const std::string& kind, const std::string& text, nlohmann::json data);

    Transcript& transcript_;
    engine::Ref<FPSPlayer> player_;
    engine::KeptComponent<FPSPlayer> vitals_;  // of the object tagged as the player
    bool bulletTime_ = false;
    bool zoomed_ = false;
    float sensitivity_ = 0.0f;  // 0: none shown yet in this scene
};
