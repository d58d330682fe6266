/*
 * Builds a temporary object with a source and a watcher component; the watcher's Update destroys
 * the object once the source falls silent.
 */
#include "platform/audio/OneShotAudio.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace engine {

AudioSource* OneShotAudio::Play(std::shared_ptr<const AudioClip> clip, Vector3 position, Settings settings) {
    if (!clip) return nullptr;
    // The negated test also rejects NaN.
    if (!(settings.pitch > 0.0f)) {
        Debug::LogError("OneShotAudio: '{}' at pitch {} would never end; not played", clip->name(), settings.pitch);
        return nullptr;
    }
    GameObject* object = GameObject::Create("One shot audio");
    object->transform().SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->volume = settings.volume;
    source->spatialBlend = settings.spatialBlend;
    source->pitch = settings.pitch;
    source->minDistance = settings.minDistance;
    source->maxDistance = settings.maxDistance;
    object->AddComponent<OneShotAudio>()->source_ = source;
    // Comes after the settings, because Play records the volume as it stands at that moment.
    source->Play();
    return source;
}

void OneShotAudio::Update() {
    // The reference is tested first, as the source can be gone before this component.
    if (!source_ || !source_->isPlaying()) Destroy(&gameObject());
}

}  // namespace engine
