#pragma once
// ImpactSounds: the sounds of what the player's fight strikes, on the player. A round of the
// player's that strikes scenery cracks where it struck, one that strikes a soldier's body thuds
// there, a thrown grenade booms where it went off (a barrel's blast has its boom in its own
// effect), all positional; each hit the player takes thuds once, centred (two hits in one frame
// are one thud, and a new thud cuts the last). Each kind plays from a small pool of sources made
// once, whose oldest sound gives way to a new one, so a long fight never grows the scene.

#include <cstdint>
#include <memory>

#include "platform/audio/SoundPool.h"
#include "platform/core/Component.h"

namespace engine {
class AudioClip;
class WeaponUnit;
struct ShotTrace;
}  // namespace engine

class FPSPlayer;

class ImpactSounds final : public engine::Component {
public:
    static constexpr std::size_t kImpactVoices = 6;  // cracks and thuds at once
    static constexpr std::size_t kBlastVoices = 2;
    static constexpr float kCrackVolume = 0.5f;
    static constexpr float kThudVolume = 0.6f;
    static constexpr float kBlastVolume = 1.0f;
    static constexpr float kPlayerHitVolume = 0.55f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const engine::SoundPool& impacts() const { return impacts_; }
    const engine::SoundPool& blasts() const { return blasts_; }
    const engine::SoundPool& playerHits() const { return playerHits_; }

private:
    void ShotFired(const engine::ShotTrace& shot);

    std::shared_ptr<const engine::AudioClip> crack_;
    std::shared_ptr<const engine::AudioClip> thud_;
    std::shared_ptr<const engine::AudioClip> boom_;
    std::shared_ptr<const engine::AudioClip> playerHit_;
    engine::SoundPool impacts_;
    engine::SoundPool blasts_;
    engine::SoundPool playerHits_;
    engine::Ref<FPSPlayer> player_;
    float lastDamaged_ = 0.0f;  // the player's time of its last hit, as last seen
};
