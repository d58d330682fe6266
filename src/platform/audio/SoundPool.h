#pragma once
// SoundPool: a fixed number of sources for sounds that happen at a place (a bullet's impact, a
// blast), each on an object of its own at the root of the scene, made once. Play moves a free
// source to the sound's place and starts it there; when every source sounds, the one that
// started longest ago is taken (its sound is cut, and the mixer fades the cut). However long a
// fight runs, the pool neither grows the scene nor sounds more than its size at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/MathTypes.h"

namespace engine {

class SoundPool {
public:
    // Makes `count` sources on objects called `name`, each `spatialBlend` positional. A pool
    // built again first lets its old objects go.
    void Build(const std::string& name, std::size_t count, float spatialBlend);
    // Destroys the pool's objects.
    void Release();

    // Plays `clip` once at `position` at `volume`; returns the source that plays it, or null
    // (no clip, or every object of the pool is gone).
    AudioSource* Play(const std::shared_ptr<const AudioClip>& clip, Vector3 position, float volume);

    std::size_t size() const { return sources_.size(); }
    const std::vector<Ref<AudioSource>>& sources() const { return sources_; }

private:
    // The index of a free live source, else of the live one started longest ago; size() if none.
    std::size_t Pick() const;

    std::vector<Ref<AudioSource>> sources_;
    std::vector<std::uint64_t> startedAt_;  // per source, the count of plays when it last started
    std::uint64_t plays_ = 0;
};

}  // namespace engine
