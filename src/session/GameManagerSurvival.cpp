#include "session/GameManagerSurvival.h"

#include "device/AudioManager.h"
#include "device/SoundNames.h"
#include "monetisation/AnalyticsEvents.h"
#include "monetisation/Kro_AdsManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/log/Debug.h"
#include "platform/services/Network.h"
#include "player/FPSPlayer.h"
#include "profile/Constants.h"
#include "profile/ResourcePaths.h"
#include "screens/HudMenuListener.h"
#include "session/PlayerLoadout.h"

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::WaitForSeconds;

void GameManagerSurvival::Awake() {
    Instance = this;  // the scene's pickups ask for its player before the first frame
    // The fail screen pays 12 gold a kill: count this run's kills only, so that kills already
    // paid by an earlier level or run are not paid again. Reset on creation, before the HUD's
    // first frame shows the count.
    Constants.enemiesKilled = 0;
    map_ = engine::Random::Range(1, kMapCount + 1);
    const Ref<GameObject>* maps[] = {&Environment1, &Environment2, &Environment3};
    const Ref<GameObject>* spawners[] = {&envo1PlayerSpawner, &envo2PlayerSpawner, &envo3PlayerSpawner};
    const auto chosen = static_cast<std::size_t>(map_ - 1);
    if (*maps[chosen]) (*maps[chosen])->SetActive(true);
    playerSpawner = *spawners[chosen];
    // Before any first frame, so the inventory raises the carried weapon first and the HUD's
    // first frame shows its ammunition.
    carriedWeapon_ = PlayerLoadout::Equip();
}

void GameManagerSurvival::Start() {
    AnalyticsEvents::Log(AnalyticsEvents::kSurvivalStarted);
    if (AudioManager::Instance) {
        AudioManager::Instance->Stop(Sounds::MainMenu);
        AudioManager::Instance->Play(Sounds::GameplayBg);
    }
    PlacePlayer();
    agents.clear();
    for (GameObject* agent : GameObject::FindGameObjectsWithTag("Flesh")) agents.emplace_back(agent);
    if (engine::WeaponInventory* inventory = PlayerLoadout::InventoryOf(fpsPlayerScript.Get())) {
        StartCoroutine(inventory->SelectWeapon(carriedWeapon_, false, false));
    }
    Constants.enemiesLeft = static_cast<int>(agents.size());
    if (fpsPlayerScript) fpsPlayerScript->died.AddListener([this](FPSPlayer&) { FailMenu(); }, this);
}

void GameManagerSurvival::PlacePlayer() {
    if (!playerSpawner || !fpsPlayerScript) return;
    engine::Transform& player = fpsPlayerScript->transform();
    player.SetPosition(playerSpawner->transform().position());
    player.SetRotation(playerSpawner->transform().rotation());
}

void GameManagerSurvival::FailMenu() {
    if (failed_) return;
    failed_ = true;
    if (GameObject* gun = GameObject::FindWithTag("gun")) Destroy(gun);
    // Started on this component and not on the player, because Fail switches the player's object
    // off partway and a sequence running there would stop with it.
    StartCoroutine(Fail(), "Fail");
}

void GameManagerSurvival::HideEveryThing() {
    if (HudMenuListener::Instance) HudMenuListener::Instance->HideAllUI();
}

void GameManagerSurvival::ShowEveryThing() {
    if (HudMenuListener::Instance) HudMenuListener::Instance->ShowUIMain();
}

Routine GameManagerSurvival::Fail() {
    HideEveryThing();
    co_await WaitForSeconds(kHideSeconds);
    if (fpsPlayerScript) fpsPlayerScript->gameObject().SetActive(false);
    if (loadingPanel) loadingPanel->SetActive(true);
    co_await WaitForSeconds(kLoadingSeconds);
    if (engine::Network::internetReachability() != engine::NetworkReachability::NotReachable) {
        engine::Debug::Log("Survival: interstitial requested before the fail screen");
        if (Kro_AdsManager* ads = Kro_AdsManager::Instance()) ads->ShowAThenB();
    }
    co_await WaitForSeconds(kAdSeconds);
    if (loadingPanel) loadingPanel->SetActive(false);
    engine::Resources::Instantiate(Paths::LevelFailMenu);
}
