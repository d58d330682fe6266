#pragma once
// SightsController: the aim-down-sights settings of the held weapon: how the zoom action is
// read (hold, toggle or both) and whether the held weapon is reloading, taken every frame.

#include "platform/core/Component.h"

namespace engine {

class WeaponInventory;

class SightsController final : public Component {
public:
    enum class ZoomMode { Hold, Toggle, Both };

    ZoomMode zoomMode = ZoomMode::Both;
    bool reloading = false;  // the held weapon is reloading
    Ref<WeaponInventory> inventory;

    void Awake() override;
    void Update() override;
};

}  // namespace engine
