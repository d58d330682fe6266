#pragma once
// One named sound of the audio manager's table, filled in by the scene content. The manager
// gives each sound its own audio source when it is created.

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

struct Sound {
    std::string name;  // what callers ask for; compared exactly
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1.0f;  // the source's volume at start-up, 0 to 1
    bool loop = false;
    engine::AudioBus bus = engine::AudioBus::Effects;  // the music tracks play on the music bus
    engine::Ref<engine::AudioSource> source;           // set by the manager, not by the content
};
