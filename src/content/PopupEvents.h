#pragma once
// What the popups announce to whoever listens (the autoplay transcript): a popup was made, by
// its root's name ("HeadShot", "ChallangeCompleted", "ScoreCounterTop"), once for each, however
// many are up at once. One hub per engine.

#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/core/ListenerList.h"

class PopupEvents final : public engine::EngineSystem {
public:
    // The running engine's hub.
    static PopupEvents& Get();

    engine::ListenerList<std::string_view> created;
};
