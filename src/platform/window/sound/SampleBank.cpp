/*
 * Synthesises a clip's samples on the first request and then answers from a map keyed by name, so
 * clips sharing a name share one sound.
 */
#include "platform/window/sound/SampleBank.h"

#include "platform/window/sound/ClipSynthesis.h"

namespace engine {

const std::vector<float>* SampleBank::Samples(const AudioClip& clip) {
    if (!clip.recipe()) return nullptr;
    auto found = samples_.find(clip.name());
    if (found == samples_.end())
        found = samples_.emplace(clip.name(), ClipSynthesis::Samples(*clip.recipe(), clip.length(), rate_)).first;
    return &found->second;
}

}  // namespace engine
