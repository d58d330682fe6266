#pragma once
// The two groups a source's sound is mixed in, each with the player's own volume beside the
// master volume: music, and every other sound (weapons, voices, the interface).

namespace engine {

enum class AudioBus { Effects, Music, Count };

inline constexpr int kAudioBusCount = static_cast<int>(AudioBus::Count);

}  // namespace engine
