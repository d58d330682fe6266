#pragma once
// SquadCaptain: the leader of a tactical squad. Its followers keep formation around it.

#include "platform/core/Component.h"

#include <vector>

namespace engine {

class SquadFollower;

class SquadCaptain final : public Component {
public:
    // Makes `members` this captain's squad: each follows this captain from now on.
    void SetSquad(const std::vector<Ref<SquadFollower>>& members);
    const std::vector<Ref<SquadFollower>>& squad() const { return squad_; }

private:
    std::vector<Ref<SquadFollower>> squad_;
};

}  // namespace engine
