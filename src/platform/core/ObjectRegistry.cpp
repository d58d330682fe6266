/*
 * Gives objects table slots and takes them back, reusing the last one freed before growing the
 * table.
 */
#include "platform/core/ObjectRegistry.h"

namespace engine {

ObjectId ObjectRegistry::Add(Object* object) {
    std::uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[index].object = object;
    return ObjectId{index, slots_[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
    // Ignores stale ids, so a second Remove cannot free a slot twice.
    if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    ++slot.generation;
    // A wrapped counter skips 0, which default ids carry.
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(id.index);
}

}  // namespace engine
