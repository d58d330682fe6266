#pragma once
// Base of every engine object (game objects and components): a name, an id that weak
// handles resolve, and the engine's object operations (destroy, keep across scene loads,
// create from a template).

#include "platform/core/MathTypes.h"
#include "platform/core/ObjectRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Template;
class Transform;

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        SearchesChanged();
    }
    ObjectId id() const { return id_; }

    // Marks the object for deletion at the end of the frame (after `delay` seconds of game time).
    // Destroying a game object destroys its children; destroying a component removes it alone.
    static void Destroy(Object* object, float delay = 0.0f);
    // Moves the object's hierarchy into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Builds a fresh copy of the template: under `parent` if given, at the template's own
    // place or at `position` / `rotation` (world space).
    static GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Moves with every change that can alter what a search of the scene finds (objects made or
    // deleted, components added or removed, activity, names, tags, marks for destruction, a new
    // engine), so a search may keep its answer while the mark stands still.
    static std::uint64_t searchMark() { return searchMark_; }

protected:
    friend class Engine;
    static void SearchesChanged() { ++searchMark_; }

private:
    inline static std::uint64_t searchMark_ = 1;
    std::string name_;
    ObjectId id_;
};

}  // namespace engine
