#pragma once
// manager_testing_scene: the Space key pops a floating number (25 to 49) at a spawn point.

#include "platform/core/Component.h"
#include "platform/core/Template.h"

class manager_testing_scene final : public engine::Component {
public:
    engine::Template text_;
    engine::Ref<engine::GameObject> parent_;
    engine::Ref<engine::GameObject> pos;

    void Update() override;
};
