/*
 * Connects an SDL output device to the voice mixer. Opening settles the device's rate and channel
 * count, builds the sample bank for that rate, and only then starts playback. From then on the
 * main thread feeds the mixer through Update, while SDL's audio thread draws the mix out through
 * Fill.
 */
#include "platform/window/sound/WindowSound.h"

#include <SDL.h>

#include <utility>

#include "platform/log/Debug.h"

namespace engine {

namespace {
constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512;  // about 11 ms at 48 kHz
}  // namespace

WindowSound::WindowSound(std::vector<std::shared_ptr<const AudioClip>> clips) : clips_(std::move(clips)) {}

WindowSound::~WindowSound() { Close(); }

bool WindowSound::Open() {
    if (isOpen()) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Debug::LogWarning("Sound: no audio ({}); the game runs silent", SDL_GetError());
            return false;
        }
        ownsSubsystem_ = true;
    }
    if (OpenDevice()) return true;
    Debug::LogWarning("Sound: no audio device ({}); the game runs silent", SDL_GetError());
    // No device is open here, but Close still gives back the audio subsystem if Open started it.
    Close();
    return false;
}

bool WindowSound::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &WindowSound::Fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // Only the rate and channel count may differ from the request, so samples stay 32-bit floats,
    // as Fill's cast requires.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return false;
    channels_ = got.channels;
    bank_ = std::make_unique<SampleBank>(got.freq);
    for (const auto& clip : clips_)
        if (clip) bank_->Samples(*clip);
    // SDL opens a device paused, so Fill cannot run before channels_ and the bank are ready.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void WindowSound::Update() {
    if (isOpen()) mixer_.Sync(AudioSystem::Current(), *bank_);
}

void WindowSound::SetPaused(bool paused) {
    if (isOpen()) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void WindowSound::Close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the callback to return
    device_ = 0;
    // Voices point into the bank's samples, so they go before the bank does.
    mixer_.Clear();
    bank_.reset();
    if (std::exchange(ownsSubsystem_, false)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WindowSound::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto& sound = *static_cast<WindowSound*>(self);
    // SDL counts bytes: 512 stereo frames arrive as 4096 bytes, or 1024 floats.
    const std::span out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    sound.mixer_.Mix(out, sound.channels_);
}

}  // namespace engine
