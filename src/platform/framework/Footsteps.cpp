/*
 * Turns an object's horizontal movement between frames into step sounds. Awake adds the audio
 * source and looks up a movement controller, which may be absent; Start records the first place.
 * Each Update then smooths the speed, adds up the distance and calls Step once a stride is
 * covered.
 */
#include "platform/framework/Footsteps.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/MovementController.h"

namespace engine {

namespace {

// A well-mixed 32-bit hash (a murmur finaliser), from which a step takes its variety.
std::uint32_t StepHash(std::uint32_t n) {
    n ^= n >> 16;
    n *= 0x85EBCA6Bu;
    n ^= n >> 13;
    n *= 0xC2B2AE35u;
    n ^= n >> 16;
    return n;
}

// Sixteen bits of a hash as a share from 0 to 1.
float Share(std::uint32_t bits) { return static_cast<float>(bits & 0xFFFFu) / 65535.0f; }

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

}  // namespace

void Footsteps::Awake() {
    source_ = gameObject().AddComponent<AudioSource>();
    movement_ = GetComponent<MovementController>();
}

void Footsteps::Start() {
    last_ = transform().position();
    if (source_) source_->spatialBlend = spatialBlend;
}

void Footsteps::Update() {
    const Vector3 now = transform().position();
    const float moved = glm::length(Flat(now - last_));
    // Stored before the early return, so a jump is measured once and not again next frame.
    last_ = now;
    const float seconds = Time::deltaTime();
    if (!(seconds > 0.0f) || moved > kLongestStep) return;
    // A 0.03 s frame closes a fifth of the gap to the measured speed; the cap keeps long frames
    // from overshooting.
    speed_ += (moved / seconds - speed_) * std::min(1.0f, seconds / kSpeedSeconds);
    if (speed_ < walkingSpeed || !OnGround()) {
        walked_ = 0.0f;
        return;
    }
    walked_ += moved;
    // At 4 metres a second the defaults ask for 0.6 + 0.15 * 4 = 1.2 metres.
    if (walked_ < stride + stridePerSpeed * speed_) return;
    walked_ = 0.0f;
    Step();
}

bool Footsteps::OnGround() const {
    const MovementController* movement = movement_.Get();
    return !movement || movement->Grounded();
}

void Footsteps::Step() {
    AudioSource* source = source_.Get();
    if (!source || !clip) return;
    const std::uint32_t hash = StepHash(++steps_);
    source->clip = clip;
    source->pitch = 0.9f + 0.2f * Share(hash);
    // Takes the hash's other half, so the level does not follow the pitch.
    source->volume = volume * (0.75f + 0.25f * Share(hash >> 16));
    source->Play();
}

}  // namespace engine
