#pragma once
// SquadMemberSetter: hands a squad captain its followers when the squad is created.

#include <vector>

#include "platform/core/Component.h"
#include "platform/kits/SquadCaptain.h"
#include "platform/kits/SquadFollower.h"

class SquadMemberSetter final : public engine::Component {
public:
    engine::Ref<engine::SquadCaptain> captain;
    std::vector<engine::Ref<engine::SquadFollower>> squadMembers;

    void Awake() override;
};
