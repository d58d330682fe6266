#pragma once
// Process-wide table of live engine objects, indexed by id. An id pairs a slot with the
// slot's generation, so an id whose object was deleted never finds the slot's next tenant:
// this is what lets weak handles read null after their target is gone.

#include <cstdint>
#include <vector>

namespace engine {

class Object;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    friend bool operator==(ObjectId, ObjectId) = default;
};

class ObjectRegistry {
public:
    static ObjectId Add(Object* object);
    static void Remove(ObjectId id);
    static Object* Find(ObjectId id) {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Constant-initialised, so they are there before any object is made and outlast every
    // object deleted at exit; a handle's look-up reads them without a call.
    constinit inline static std::vector<Slot> slots_;
    constinit inline static std::vector<std::uint32_t> freeSlots_;
};

}  // namespace engine
