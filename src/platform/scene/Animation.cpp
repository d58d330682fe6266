/*
 * Moves one current clip through time and sends its events as they fall due. Update scales the
 * frame's delta and hands it to Advance, which splits it at the clip's end and has FireEventsUpTo
 * send the events of each piece. Receivers may call Play or Stop in the middle of this, so both
 * change playback_, which the firing loop compares after each message.
 */
#include "platform/scene/Animation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/log/Debug.h"

namespace engine {

namespace {
template <typename Clips>
auto FindClip(Clips& clips, std::string_view name) {
    return std::ranges::find(clips, name, &AnimationClip::name);
}
}  // namespace

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const auto found = FindClip(clips_, name);
    return found == clips_.end() ? nullptr : &*found;
}

bool Animation::Play(std::string_view name) {
    const auto found = FindClip(clips_, name);
    if (found == clips_.end()) {
        Debug::LogWarning("Animation: {} has no clip named '{}'", gameObject().name(), name);
        return false;
    }
    current_ = static_cast<int>(found - clips_.begin());
    time_ = 0.0f;
    nextEvent_ = 0;
    ++playback_;
    playing_ = true;
    return true;
}

void Animation::Stop() {
    time_ = 0.0f;
    nextEvent_ = 0;
    ++playback_;
    playing_ = false;
}

// playing_ is set only by Play, after current_, so currentClip() is not null here.
bool Animation::IsPlaying(std::string_view name) const { return playing_ && currentClip()->name() == name; }

const AnimationClip* Animation::currentClip() const {
    return current_ < 0 ? nullptr : &clips_[static_cast<std::size_t>(current_)];
}

void Animation::Start() {
    started_ = true;
    if (playAutomatically && GetClip(clip) != nullptr) Play(clip);
}

void Animation::OnEnable() {
    if (started_ && playAutomatically && GetClip(clip) != nullptr) Play(clip);
}

void Animation::OnDisable() {
    if (playing_) Stop();
}

void Animation::Update() {
    if (!playing_) return;
    const float delta = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(delta * std::max(speed, 0.0f));
}

void Animation::Advance(float seconds) {
    time_ += seconds;
    for (;;) {
        const float length = currentClip()->length();
        // On false the rest of the frame is dropped, so a clip started by a receiver stays at 0.
        if (!FireEventsUpTo(std::min(time_, length))) return;
        if (time_ < length) return;
        // A looping clip of length 0 must end here: subtracting 0 would repeat the pass forever.
        if (!currentClip()->loop() || length <= 0.0f) {
            time_ = length;
            playing_ = false;
            return;
        }
        // With length 1.0, a time_ of 2.25 takes two full passes and leaves 0.25.
        time_ -= length;
        nextEvent_ = 0;
    }
}

bool Animation::FireEventsUpTo(float until) {
    const unsigned playback = playback_;
    for (;;) {
        const std::vector<AnimationEvent>& events = currentClip()->events();
        if (nextEvent_ >= events.size() || events[nextEvent_].time > until) return true;
        // Advanced before sending, since a receiver's Play resets nextEvent_ to 0.
        const AnimationEvent& event = events[nextEvent_++];
        gameObject().SendMessage(event.functionName, event.argument);
        if (playback != playback_ || IsDestroyed() || !isActiveAndEnabled()) return false;
    }
}

}  // namespace engine
