#include "platform/world/CorpseKeeper.h"

#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"

#include <algorithm>

namespace engine {

CorpseKeeper::CorpseKeeper(int maxCorpses) : maxCorpses_(std::max(maxCorpses, 0)) {
    // One more than kept: the newest joins before the oldest goes.
    corpses_.reserve(static_cast<std::size_t>(maxCorpses_) + 1);
}

void CorpseKeeper::Awake() {
    WorldEvents::Get().soldierDied.AddListener([this](NpcHealth& dead) { Keep(dead); }, this);
}

void CorpseKeeper::Keep(NpcHealth& dead) {
    // A corpse taken away by other means leaves its place free.
    std::erase_if(corpses_, [](const Ref<GameObject>& corpse) { return !corpse; });
    corpses_.emplace_back(&dead.gameObject());
    if (corpses_.size() <= static_cast<std::size_t>(maxCorpses_)) return;
    Destroy(corpses_.front().Get());
    corpses_.erase(corpses_.begin());
}

}  // namespace engine
