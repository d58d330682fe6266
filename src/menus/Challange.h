#pragma once
// Challange: one row of the challenges screen. The name and the two rewards are the challenge
// list's data; the row and its marks are the screen template's, and the marks and texts are
// found in the row when the screen opens.

#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

struct Challange {
    std::string name;
    engine::Ref<engine::GameObject> ChallangeSlot;
    engine::Ref<engine::GameObject> collectRewardBtn;
    engine::Ref<engine::GameObject> collectedBtn;
    engine::Ref<engine::GameObject> pendingBtn;
    std::int32_t achievementPoint = 0;
    engine::Ref<engine::Text> achievementText;
    std::int32_t goldReward = 0;
    engine::Ref<engine::Text> goldText;
};
