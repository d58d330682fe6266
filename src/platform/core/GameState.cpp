#include "platform/core/GameState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

std::string_view GameState::ClassName(const Component& component) {
    // Both compilers share the Itanium ABI, so the demangled names agree between them; each
    // class is demangled once, and found again by its type index (or, for a component made
    // without one, by its type's address: hashing a type_index hashes its whole mangled name).
    static std::vector<const std::string*> byIndex;
    const std::uint32_t index = component.typeIndex_;
    if (index != 0 && index < byIndex.size() && byIndex[index] != nullptr) return *byIndex[index];
    static std::unordered_map<const std::type_info*, std::string> names;
    const std::type_info& type = typeid(component);
    auto found = names.find(&type);
    if (found == names.end()) {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
        found = names.emplace(&type, status == 0 && demangled ? demangled.get() : type.name()).first;
    }
    if (index != 0) {
        if (index >= byIndex.size()) byIndex.resize(index + 1, nullptr);
        byIndex[index] = &found->second;
    }
    return found->second;
}

void GameState::Write(StateSink& sink, Depth depth) {
    WriteSystems(sink, depth);
    std::size_t order = 0;
    for (const auto& object : GameObject::LiveObjects()) {
        ++order;
        if (!object->destroyRequested_) WriteObject(sink, order, *object, depth);
    }
}

void GameState::WriteObject(StateSink& sink, std::size_t order, const GameObject& object, Depth depth) {
    sink.BeginObject(order, object.name());
    const Transform& transform = object.transform();
    sink.BeginPart("Transform");
    // Local values: with the parents they fix the world ones, and reading them computes nothing.
    sink.Field("position", transform.localPosition());
    if (depth == Depth::Quick) return;
    sink.Field("rotation", transform.localRotation());
    sink.Field("scale", transform.localScale());
    sink.BeginPart("GameObject");
    sink.Field("active", object.activeSelf_ ? 1.0 : 0.0);
    sink.Field("layer", object.layer_);
    sink.Text("tag", object.tag_);
    for (const auto& component : object.components_) {
        if (component->IsDestroyed() || component.get() == &transform) continue;
        sink.BeginPart(ClassName(*component));
        sink.Field("enabled", component->enabled() ? 1.0 : 0.0);
        component->WriteState(sink);
    }
}

void GameState::WriteSystems(StateSink& sink, Depth depth) {
    sink.BeginObject(0, "");
    sink.BeginPart("Random");
    sink.Field("seed", Random::seed());
    sink.Field("draws", static_cast<double>(Random::drawCount()));
    if (depth == Depth::Quick) return;
    sink.BeginPart("Time");
    sink.Field("frame", Time::frameCount());
    sink.Field("time", Time::timeAsDouble());
    sink.Field("timeScale", Time::timeScale());
    if (Engine::Exists()) Engine::Current().routines().WriteState(sink);
}

}  // namespace engine
