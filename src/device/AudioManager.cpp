/*
 * Plays sounds by name: Awake gives each entry of the sounds list its own AudioSource, and the
 * playback and volume methods then work on those. Pausing and quitting the application are logged
 * as analytics events.
 */
#include "device/AudioManager.h"

#include <algorithm>

#include "monetisation/AnalyticsEvents.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"

void AudioManager::Awake() {
    // Returning here leaves an instance that is not kept without any sources.
    if (!KeepFirstAcrossLoads(Instance)) return;
    for (Sound& sound : sounds) CreateSource(sound);
}

void AudioManager::CreateSource(Sound& sound) {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = sound.clip;
    source->volume = sound.volume;
    source->loop = sound.loop;
    source->bus = sound.bus;
    sound.source = source;
}

// Null has two causes: an unknown name, which is logged, or an entry whose source is not there.
// Callers check for it.
engine::AudioSource* AudioManager::SourceOf(std::string_view name) const {
    const auto sound = std::find_if(sounds.begin(), sounds.end(), [name](const Sound& s) { return s.name == name; });
    if (sound == sounds.end()) {
        engine::Debug::LogError("AudioManager: there is no sound called '{}'", name);
        return nullptr;
    }
    return sound->source.Get();
}

void AudioManager::Play(std::string_view name) {
    engine::AudioSource* source = SourceOf(name);
    // A sound that is already playing carries on and is not restarted.
    if (source != nullptr && !source->isPlaying()) source->Play();
}

void AudioManager::Stop(std::string_view name) {
    if (engine::AudioSource* source = SourceOf(name)) source->Stop();
}

// Replaces each source's volume and does not scale it: sources at 0.2 and 0.8 both end at vol.
void AudioManager::SetMasterVolume(float vol) {
    for (const Sound& sound : sounds) {
        if (engine::AudioSource* source = sound.source.Get()) source->volume = vol;
    }
}

void AudioManager::SetBgMusicVolume(std::string_view name, float vol) {
    if (engine::AudioSource* source = SourceOf(name)) source->volume = vol;
}

void AudioManager::OnApplicationPause(bool paused) { AnalyticsEvents::Log(AnalyticsEvents::Focus(paused)); }

void AudioManager::OnApplicationQuit() { AnalyticsEvents::Log(AnalyticsEvents::kApplicationExited); }
