#pragma once
// SampleBank: the synthesised samples of every clip heard so far, by clip name, at one rate.
// Samples never move once made, so the audio thread may read them while the bank grows.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class SampleBank {
public:
    explicit SampleBank(int rate) : rate_(rate) {}

    int rate() const { return rate_; }
    // The clip's samples, made on first sight (the only time the bank allocates); null for a
    // clip without a recipe.
    const std::vector<float>* Samples(const AudioClip& clip);
    std::size_t size() const { return samples_.size(); }

private:
    int rate_;
    std::map<std::string, std::vector<float>, std::less<>> samples_;
};

}  // namespace engine
