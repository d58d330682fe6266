#pragma once
// Animation: plays the clips of its object by name and fires their events as messages to the
// object's components (GameObject::SendMessage), each event once per pass, in time order, also
// when one long frame crosses several events or several passes of a looping clip. An event
// whose receiver stops or restarts the playback, disables the object or destroys it ends the
// frame's firing there.
//
// Clips play in game time (they slow and freeze with the time scale), or in real time with
// `useUnscaledTime` for screens that animate while the game is frozen. A clip that does not loop
// stops at its end; Stop rewinds to the start. With `playAutomatically` the default clip starts
// before the first frame and again each time the component is enabled after that; disabling the
// component or its object stops it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/AnimationClip.h"

namespace engine {

class Animation final : public Component {
public:
    Animation() = default;
    // `clip` names the default clip among `clips`.
    Animation(std::vector<AnimationClip> clips, std::string clip) : clip(std::move(clip)), clips_(std::move(clips)) {}

    std::string clip;  // the default clip
    bool playAutomatically = true;
    bool useUnscaledTime = false;
    float speed = 1.0f;  // playback rate; below 0 reads as 0

    const AnimationClip* GetClip(std::string_view name) const;

    // Plays the named clip from its start; an unknown name logs a warning and returns false.
    bool Play(std::string_view name);
    bool Play() { return Play(clip); }
    void Stop();

    bool isPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const;
    // The clip playing or last played, or null.
    const AnimationClip* currentClip() const;
    // Seconds into the current pass of the current clip.
    float time() const { return time_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance(float seconds);
    // Fires the pass's events up to `until`; false when a receiver changed the playback.
    bool FireEventsUpTo(float until);

    std::vector<AnimationClip> clips_;
    int current_ = -1;
    float time_ = 0.0f;
    std::size_t nextEvent_ = 0;
    unsigned playback_ = 0;  // changes with every Play and Stop
    bool playing_ = false;
    bool started_ = false;
};

}  // namespace engine
