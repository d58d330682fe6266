#pragma once
// AudioManager: plays the game's music and interface sounds by name (device/SoundNames.h); a
// name its table does not hold is a logged error and nothing plays. The first manager lives
// for the whole run and survives scene loads, so music carries across screens; a manager
// placed in a later scene destroys itself and the first one's table keeps serving. It also
// reports the application's pause, resume and quit as analytics events; it never pauses or
// mutes a sound itself.

#include <string>
#include <string_view>
#include <vector>

#include "device/Sound.h"
#include "platform/core/Component.h"

class AudioManager final : public engine::Component {
public:
    static inline engine::Ref<AudioManager> Instance;

    // The sound table, in scene order; set before the manager is created.
    std::vector<Sound> sounds;

    AudioManager() = default;
    explicit AudioManager(std::vector<Sound> table) : sounds(std::move(table)) {}

    // Starts the named sound from the beginning unless it is already playing.
    void Play(std::string_view name);
    // Stops the named sound; the next Play starts it from the beginning.
    void Stop(std::string_view name);
    // Overwrites every source's volume; the table's own volumes are left as they are.
    void SetMasterVolume(float vol);
    void SetBgMusicVolume(std::string_view name, float vol);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void CreateSource(Sound& sound);
    // The source of the first sound called `name`; null (a logged error) when no sound has that name.
    engine::AudioSource* SourceOf(std::string_view name) const;
};
