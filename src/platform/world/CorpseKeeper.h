#pragma once
// CorpseKeeper: bounds what the dead leave in the scene. Every soldier that dies into a ragdoll
// is kept where it fell, in the order of the deaths; once more than `maxCorpses` lie in the
// scene the oldest is removed, object, ragdoll bodies and all. The scene's bodies then never
// exceed the living soldiers' and those of `maxCorpses` corpses, however long a fight goes on.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace engine {

class NpcHealth;

class CorpseKeeper final : public Component {
public:
    static constexpr int kDefaultMaxCorpses = 8;

    // The bound is fixed when the keeper is made, so its list takes memory once.
    explicit CorpseKeeper(int maxCorpses = kDefaultMaxCorpses);

    int maxCorpses() const { return maxCorpses_; }
    // The corpses in the scene, the oldest first.
    const std::vector<Ref<GameObject>>& corpses() const { return corpses_; }

    void Awake() override;

private:
    void Keep(NpcHealth& dead);

    int maxCorpses_;
    std::vector<Ref<GameObject>> corpses_;
};

}  // namespace engine
