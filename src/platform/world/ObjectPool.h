#pragma once
// ObjectPool: the scene's shared pool of reusable objects (bullet-hole decals, impact effects).
// Parked objects wait inactive under the pool's object; Spawn hands out a parked copy of a
// template before it builds a new one.

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Template;

class ObjectPool final : public Component {
public:
    static inline Ref<ObjectPool> Instance;

    void Awake() override;

    // A copy of `original` placed at the pose (world space) under `parent`, active.
    GameObject* Spawn(const Template& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // Puts `object` back under the pool, inactive, for a later Spawn of its template (an object
    // the pool did not make is kept under its own name).
    void Park(GameObject& object);
    int ParkedCount(std::string_view templateName) const;

    // Before `holder` goes: its bullet-hole decals return to the pool and the arrows stuck in
    // it drop free, so neither dies with it.
    static void FreePooledObjects(GameObject& holder);

private:
    struct Entry {
        std::string key;  // the template's name
        Ref<GameObject> object;
        bool parked = false;
    };

    Entry* EntryOf(const GameObject& object);
    Entry* ParkedEntry(std::string_view key);

    std::vector<Entry> entries_;  // in the order made: reuse is first in, first out
};

}  // namespace engine
