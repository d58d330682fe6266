#pragma once
// AudioClip: a piece of sound content, known headless by its name and its length. Clips are
// shared, immutable content: sources and sound tables hold them by shared pointer, and an
// empty pointer is "no clip set".

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // A negative or non-finite length is logged and taken as 0.
    AudioClip(std::string name, float length);

    static std::shared_ptr<const AudioClip> Create(std::string name, float length) {
        return std::make_shared<const AudioClip>(std::move(name), length);
    }

    const std::string& name() const { return name_; }
    // Seconds of sound at pitch 1.
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine
