#pragma once
// StuckArrow: an arrow stuck in an object. It rides along with what it struck until that lets
// it go; then it falls free and can be picked up again.

#include "platform/core/Component.h"

namespace engine {

class StuckArrow final : public Component {
public:
    bool falling = false;

    // Sticks into `target`: parented to it, its body kinematic and its collider a trigger.
    void StickTo(Transform& target);
    // Lets go: detached, body dynamic, collider solid, tagged "Usable", falling.
    void Release();

private:
    void SetFree(bool free);
};

}  // namespace engine
