#pragma once
// WindowSound: the window's sound out. It plays through SDL audio what the engine's mixer
// sounds: every source's clip and one-shots, at the source's volume (where the game's master
// and music volumes land) and pitch (which the game ties to the time scale where it should).
// Clips are synthesised from their recipes; the clips handed over at construction are made
// when the device opens, any other on the frame it is first heard. Without an audio device
// the game runs silent.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/window/sound/SampleBank.h"
#include "platform/window/sound/VoiceMixer.h"

namespace engine {

class WindowSound {
public:
    explicit WindowSound(std::vector<std::shared_ptr<const AudioClip>> clips = {});
    ~WindowSound();
    WindowSound(const WindowSound&) = delete;
    WindowSound& operator=(const WindowSound&) = delete;

    // Opens SDL audio (initialising SDL's audio subsystem itself if needed); false with one
    // log line when no audio device exists. Builds every clip's samples.
    bool Open();
    // Called once per frame after the engine's step: starts, stops and updates voices so the
    // device plays what the engine's AudioSystem sounds now. Does nothing while closed.
    void Update();
    // Holds the device's output while the window rests (the game stands still), and resumes it.
    void SetPaused(bool paused);
    void Close();

    bool isOpen() const { return device_ != 0; }
    // The device's sample rate and channels (valid while open).
    int rate() const { return bank_ ? bank_->rate() : 0; }
    int channels() const { return channels_; }
    const VoiceMixer& mixer() const { return mixer_; }

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);
    bool OpenDevice();

    std::vector<std::shared_ptr<const AudioClip>> clips_;
    std::unique_ptr<SampleBank> bank_;  // made for the device's rate
    VoiceMixer mixer_;
    std::uint32_t device_ = 0;
    int channels_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace engine
