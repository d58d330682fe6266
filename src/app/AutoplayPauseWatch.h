#pragma once
// AutoplayPauseWatch: the transcript's lines for the pause screen while it is up: each switch
// turned (auto-shoot, aim assist) and each sensitivity the screen shows after a move of its
// slider. It only reads the scene and the run values.

#include <string>

#include "platform/core/GameObject.h"

class LevelPauseListener;
class Transcript;

class AutoplayPauseWatch {
public:
    explicit AutoplayPauseWatch(Transcript& transcript) : transcript_(transcript) {}

    void Observe();

private:
    void WatchSwitch(bool& seen, bool now, const char* name);

    Transcript& transcript_;
    engine::Ref<LevelPauseListener> screen_;
    bool autoShoot_ = false;
    bool aimAssist_ = false;
    std::string sensitivity_;
};
