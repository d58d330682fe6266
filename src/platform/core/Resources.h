#pragma once
// Interface resources and other templates, created by path ("Menus/StoreMenu").

#include "platform/core/Template.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Resources {
public:
    static void Register(std::string_view path, Template::Builder builder);
    // The template at `path`, or an empty one.
    static const Template& Load(std::string_view path);
    // Every registered path that starts with `prefix` ("Menus/"), in alphabetical order.
    static std::vector<std::string> PathsUnder(std::string_view prefix);
    // Builds the template at `path`; logs an error and returns null when there is none.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

private:
    friend class Engine;
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
