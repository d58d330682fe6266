#pragma once
// InGameMenu: the framework's own in-game menu. It is shown while the component is enabled
// (its `menuObj` follows); `useMenu` allows the menu key to open it at all.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

class InGameMenu final : public Component {
public:
    bool useMenu = true;
    Ref<GameObject> menuObj;  // the menu's interface, if any

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
