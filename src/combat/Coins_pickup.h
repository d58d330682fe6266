#pragma once
// Coins_pickup: a coin lying in the level. When the player walks into it, a paying coin adds 10
// to the level's coin score (paid with the level's reward), pays `amount_` gold at once and
// flashes the player's coin effect; every coin then leaves the minimap and goes 0.1 seconds
// later, with its sound. A coin is taken once. Until then it spins about the vertical, in place
// (its trigger, a sphere, is the same at every turn).

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class FPSPlayer;

namespace engine {
class AudioSource;
}

class Coins_pickup final : public engine::Component {
public:
    static constexpr int kCoinScore = 10;
    static constexpr float kRemoveDelay = 0.1f;
    static constexpr float kSpinDegreesPerSecond = 180.0f;

    int amount_ = 0;
    bool coins = true;
    bool gems = false;  // no step reads it
    engine::Ref<FPSPlayer> FPSPlayerComponent;

    bool taken() const { return taken_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

private:
    engine::Ref<engine::AudioSource> sound_;
    bool taken_ = false;
};
