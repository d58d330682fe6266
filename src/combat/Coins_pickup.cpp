#include "combat/Coins_pickup.h"

#include <limits>

#include "combat/PickupEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OneShotAudio.h"
#include "platform/core/Time.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "screens/ScreenServices.h"
#include "session/ScenePlayer.h"

void Coins_pickup::Awake() { FPSPlayerComponent = ScenePlayer::Current(); }

// Kept from the first frame, when every sibling exists: a going object's components are no
// longer found.
void Coins_pickup::Start() { sound_ = GetComponent<engine::AudioSource>(); }

void Coins_pickup::Update() {
    transform().Rotate(engine::Vector3(0.0f, kSpinDegreesPerSecond * engine::Time::deltaTime(), 0.0f));
}

void Coins_pickup::OnTriggerEnter(engine::Collider& other) {
    if (taken_ || other.gameObject().tag() != engine::WorldTags::kPlayer) return;
    taken_ = true;
    int score = 0;
    int paid = 0;
    if (coins) {
        score = kCoinScore;
        paid = amount_;
        if (Constants.coinCollected <= std::numeric_limits<int>::max() - score) Constants.coinCollected += score;
        if (const FPSPlayer* player = FPSPlayerComponent.Get(); player && player->coinEffect)
            player->coinEffect->SetActive(true);
        ProfileTotals::Add(Keys::TotalGold, paid);
    }
    if (auto* marker = GetComponent<engine::MinimapMarker>()) marker->RemoveMarker();
    Destroy(&gameObject(), kRemoveDelay);
    PickupEvents::Get().coinTaken.Invoke(score, paid);
}

// The coin's own source stops with the coin, so its clip is played where the coin was, on a
// sound of its own that outlives it.
void Coins_pickup::OnDisable() {
    const engine::AudioSource* source = sound_.Get();
    if (!source || !source->clip) return;
    engine::OneShotAudio::Play(
        source->clip, transform().position(),
        {source->volume, source->spatialBlend, source->pitch, source->minDistance, source->maxDistance});
}
