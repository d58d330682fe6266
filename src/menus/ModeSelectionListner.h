#pragma once
// ModeSelectionListner: the mode menu that the inventory's play button opens. It asks only
// whether to play the mission levels or survival; its root carries the tag "ModeMenu".

#include <string_view>

#include "platform/core/Component.h"

class ModeSelectionListner final : public engine::Component {
public:
    static constexpr std::string_view kTag = "ModeMenu";

    void LevelSelection();
    void SurvivalMode();
    void Back();
};
