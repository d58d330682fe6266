/*
 * Recycles objects by template name: Spawn reuses the first parked entry with a matching key or
 * instantiates a new object, and Park switches an object off and marks its entry free. Entries
 * stay listed while their objects are in use, so Park can find the key each was made under.
 */
#include "platform/world/ObjectPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/world/DecalFader.h"
#include "platform/world/StuckArrow.h"

#include <algorithm>

namespace engine {

void ObjectPool::Awake() {
    if (!Instance) Instance = this;
}

GameObject* ObjectPool::Spawn(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
    // Objects may be destroyed while the pool still lists them, so their entries are dropped
    // before the search.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.object; });
    if (Entry* entry = ParkedEntry(original.name())) {
        entry->parked = false;
        GameObject& object = *entry->object;
        object.transform().SetParent(parent);
        object.transform().SetPositionAndRotation(position, rotation);
        // Activated last, so whatever runs on activation finds the new parent and pose in place.
        object.SetActive(true);
        return &object;
    }
    GameObject* object = Instantiate(original, position, rotation, parent);
    if (object) entries_.push_back({original.name(), object, false});
    return object;
}

void ObjectPool::Park(GameObject& object) {
    Entry* entry = EntryOf(object);
    // Parking an object twice finds its entry again and adds no duplicate.
    if (!entry) entry = &entries_.emplace_back(Entry{object.name(), &object, false});
    entry->parked = true;
    object.SetActive(false);
    object.transform().SetParent(&transform());
}

int ObjectPool::ParkedCount(std::string_view templateName) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [templateName](const Entry& entry) {
        return entry.parked && entry.object && entry.key == templateName;
    }));
}

void ObjectPool::FreePooledObjects(GameObject& holder) {
    // Without a pool the decals stay on the holder, but the arrows are released either way.
    if (ObjectPool* pool = Instance.Get()) {
        for (DecalFader* decal : holder.GetComponentsInChildren<DecalFader>(true)) pool->Park(decal->gameObject());
    }
    for (StuckArrow* arrow : holder.GetComponentsInChildren<StuckArrow>(true)) arrow->Release();
}

// The result points into entries_, so it must not be kept across a call that adds or erases
// entries.
ObjectPool::Entry* ObjectPool::EntryOf(const GameObject& object) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&object](const Entry& entry) { return entry.object.Get() == &object; });
    return found == entries_.end() ? nullptr : &*found;
}

ObjectPool::Entry* ObjectPool::ParkedEntry(std::string_view key) {
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [key](const Entry& entry) { return entry.parked && entry.object && entry.key == key; });
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace engine
