/*
 * Plays placed sounds on a fixed set of reusable sources. Build creates the objects, Pick chooses
 * a slot and Play starts the clip there, stamping the slot with a rising play count that Pick
 * later compares to find the oldest.
 */
#include "platform/audio/SoundPool.h"

#include "platform/core/GameObject.h"

namespace engine {

void SoundPool::Build(const std::string& name, std::size_t count, float spatialBlend) {
    Release();
    sources_.reserve(count);
    startedAt_.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->spatialBlend = spatialBlend;
        sources_.emplace_back(source);
    }
}

void SoundPool::Release() {
    for (const Ref<AudioSource>& source : sources_)
        if (source) Object::Destroy(&source->gameObject());
    sources_.clear();
    startedAt_.clear();
}

std::size_t SoundPool::Pick() const {
    std::size_t oldest = sources_.size();
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const AudioSource* source = sources_[i].Get();
        // A destroyed source keeps its slot, so indices still match startedAt_.
        if (!source) continue;
        if (!source->isPlaying()) return i;
        // With every source busy and stamps 5, 3 and 4, index 1 is taken.
        if (oldest == sources_.size() || startedAt_[i] < startedAt_[oldest]) oldest = i;
    }
    return oldest;
}

AudioSource* SoundPool::Play(const std::shared_ptr<const AudioClip>& clip, Vector3 position, float volume) {
    const std::size_t slot = Pick();
    if (!clip || slot == sources_.size()) return nullptr;
    AudioSource& source = *sources_[slot];
    source.transform().SetPosition(position);
    source.clip = clip;
    source.volume = volume;
    source.Play();
    // Stamped from a counter rather than a clock, so two plays in one frame still have an order.
    startedAt_[slot] = ++plays_;
    return &source;
}

}  // namespace engine
