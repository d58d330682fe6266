#pragma once
// Loading: the loading scene's component. Before its first frame it hands the chosen mode's
// map to the scene loader kit.

#include <optional>
#include <string_view>

#include "platform/core/Component.h"

class Loading final : public engine::Component {
public:
    // The map scene of `mode`, if the mode has one.
    static std::optional<std::string_view> SceneOfMode(int mode);

    void LoadLevel();
    void Start() override;
};
