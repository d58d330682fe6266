#pragma once
// AnimationEvent: a named moment of an animation clip. When the playhead reaches `time`, the
// animation sends `functionName` as a message to the components of its object, with the
// event's argument: nothing, a std::string, an int or a float.

#include <any>
#include <string>

namespace engine {

struct AnimationEvent {
    AnimationEvent(float time, std::string functionName) : time(time), functionName(std::move(functionName)) {}
    AnimationEvent(float time, std::string functionName, std::string stringParameter)
        : time(time), functionName(std::move(functionName)), argument(std::move(stringParameter)) {}
    AnimationEvent(float time, std::string functionName, int intParameter)
        : time(time), functionName(std::move(functionName)), argument(intParameter) {}
    AnimationEvent(float time, std::string functionName, float floatParameter)
        : time(time), functionName(std::move(functionName)), argument(floatParameter) {}

    float time = 0.0f;  // seconds from the start of the clip
    std::string functionName;
    std::any argument;  // built once, so firing the event allocates nothing
};

}  // namespace engine
