// Counts heap allocations while sounds play: the mixer's steady-state frames allocate nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
    engine.RunFor(0.5);

    allocations = 0;
    counting = true;
    engine.RunFor(3.0);
    counting = false;
    EXPECT_EQ(allocations, 0);
}

}  // namespace
