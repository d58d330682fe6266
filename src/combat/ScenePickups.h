#pragma once
// ScenePickups: scatters the level's item templates over its pickup points before the first
// frame: each template, in order, goes to a point drawn at random among those still free (the
// scene's objects tagged "PickupSpawnPoint" join `pickupsPoints`). Templates left over when the
// points run out are not placed.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

class ScenePickups final : public engine::Component {
public:
    static constexpr std::string_view kPointTag = "PickupSpawnPoint";

    std::vector<engine::Ref<engine::GameObject>> pickupsPoints;
    std::vector<engine::Template> pickups;

    void Start() override;
};
