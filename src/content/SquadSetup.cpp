/*
 * Collects the objects under a level's root that have a TacticalHealth, makes the first the
 * captain and the others its followers, and records them all in a setter object created under the
 * same root.
 */
#include "content/SquadSetup.h"

#include <glm/gtc/quaternion.hpp>

#include "behaviours/SquadMemberSetter.h"
#include "platform/core/GameObject.h"
#include "platform/kits/TacticalHealth.h"

void SquadSetup::Add(engine::Transform& parent) {
    std::vector<engine::GameObject*> members;
    for (engine::TacticalHealth* member : parent.gameObject().GetComponentsInChildren<engine::TacticalHealth>(true)) {
        members.push_back(&member->gameObject());
    }
    // A squad needs a captain and at least one follower; with fewer members nothing is added.
    if (members.size() < 2) return;
    engine::Transform& lead = members.front()->transform();
    auto* setter = engine::GameObject::Create("SquadSetup", &parent)->AddComponent<SquadMemberSetter>();
    setter->captain = members.front()->AddComponent<engine::SquadCaptain>();
    for (std::size_t i = 1; i < members.size(); ++i) {
        auto* follower = members[i]->AddComponent<engine::SquadFollower>();
        // With an unturned captain at (2, 0, 5), a member at (4, 0, 3) gets the offset (2, 0, -2).
        follower->captain = setter->captain;
        // Its place in the captain's frame is where it already stands.
        follower->formationOffset =
            glm::inverse(lead.localRotation()) * (members[i]->transform().localPosition() - lead.localPosition());
        setter->squadMembers.emplace_back(follower);
    }
}
