#pragma once
// Template: a named builder of a fresh object tree (a level, an enemy, a menu screen). The
// builder creates the objects and returns the root; Object::Instantiate runs it, places the root,
// and only then wakes the new components, so every Awake sees the whole tree.

#include <functional>
#include <string>

namespace engine {

class GameObject;

class Template {
public:
    using Builder = std::function<GameObject*()>;

    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }

private:
    friend class Object;
    std::string name_;
    Builder builder_;
};

}  // namespace engine
