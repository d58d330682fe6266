// Counts heap allocations while sounds play: the mixer's steady-state frames allocate nothing.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

TEST(AudioAllocations, SoundingFramesAllocateNothing) {
    Engine engine;
    const auto music = AudioClip::Create("music", 1.0f);
    const auto shot = AudioClip::Create("shot", 30.0f);
    for (int i = 0; i < 50; ++i) {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = music;
        source->loop = true;
        source->pitch = 0.5f + 0.01f * static_cast<float>(i);
        source->Play();
        source->PlayOneShot(shot);
    }
    // Starting the sounds may allocate, so it is left out of the count; no one-shot ends during
    // the measured 3 s.
    engine.RunFor(0.5);

    EXPECT_EQ(test::AllocationsDuring([&engine] { engine.RunFor(3.0); }), 0);
}

}  // namespace
