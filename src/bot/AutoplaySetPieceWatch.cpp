#include "bot/AutoplaySetPieceWatch.h"

#include <fmt/format.h>

#include <utility>

#include "bot/Transcript.h"
#include "combat/AnimationTrigger.h"
#include "combat/CutsceneManager.h"
#include "combat/ObjectivesManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

// The watch goes before the level session when the run ends in a level.
AutoplaySetPieceWatch::~AutoplaySetPieceWatch() {
    if (session_) session_->unmounted.RemoveListener(unmountListener_);
}

void AutoplaySetPieceWatch::Observe() {
    WatchMountedGun();
    WatchCutscene();
    WatchObjectives();
}

void AutoplaySetPieceWatch::Add(const std::string& kind, const std::string& text, nlohmann::json data) {
    transcript_.Add(engine::Time::timeAsDouble(), kind, text, std::move(data));
}

void AutoplaySetPieceWatch::ListenForUnmount() {
    GameManager* session = GameManager::Instance.Get();
    if (session == session_.Get()) return;
    session_ = session;
    unmounted_ = false;
    if (session) unmountListener_ = session->unmounted.AddListener([this] { unmounted_ = true; });
}

void AutoplaySetPieceWatch::WatchMountedGun() {
    ListenForUnmount();
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    engine::GameObject* layout = hud ? hud->HUD_MountedGun.Get() : nullptr;
    if (layout != mountedLayout_.Get()) {
        mountedLayout_ = layout;
        mounted_ = false;
        zone_ = nullptr;
        zoneSearched_ = false;
    }
    if (layout != nullptr && !zone_ && !zoneSearched_) {
        zoneSearched_ = true;
        engine::GameObject* zone = engine::GameObject::Find("MountedGunZone");
        zone_ = zone ? zone->GetComponent<engine::Collider>() : nullptr;
    }
    if (zone_ && !zone_->enabled()) {
        zone_ = nullptr;
        Add("mounted", "mounted gun: emplacement taken", {{"emplacement", true}});
    }
    if (std::exchange(unmounted_, false) && mounted_) {
        mounted_ = false;
        Add("mounted", "mounted gun: unmounted", {{"mounted", false}});
    }
    // Hiding the layout is no unmount (a cutscene, the pause and the end screens hide it): only
    // the layout coming up while the player is off the gun is a mount.
    if (mounted_ || !layout || !layout->activeSelf()) return;
    mounted_ = true;
    Add("mounted", "mounted gun: mounted", {{"mounted", true}});
}

// A cutscene has the view while both HUD layouts are hidden and its opening object or its
// camera is still there; the end screens hide the HUD too, but with neither.
void AutoplaySetPieceWatch::WatchCutscene() {
    const CutsceneManager* manager = CutsceneManager::Instance.Get();
    const HudMenuListener* hud = HudMenuListener::Instance.Get();
    if (manager != cutscene_.Get()) {
        cutscene_ = CutsceneManager::Instance;
        cutscenePlaying_ = false;
        AnimationTrigger* trigger = manager ? engine::GameObject::FindObjectOfType<AnimationTrigger>() : nullptr;
        opening_ = trigger ? &trigger->gameObject() : nullptr;
    }
    if (!manager || !hud) return;
    const bool hidden =
        !(hud->HUD_Main && hud->HUD_Main->activeSelf()) && !(hud->HUD_MountedGun && hud->HUD_MountedGun->activeSelf());
    const bool camera = manager->animationCamera && manager->animationCamera->gameObject().activeSelf();
    const bool playing = cutscenePlaying_ ? hidden : hidden && (opening_ || camera);
    if (playing == cutscenePlaying_) return;
    cutscenePlaying_ = playing;
    if (playing) {
        Add("cutscene", "cutscene started", {{"event", "start"}});
        return;
    }
    const bool mounted = hud->HUD_MountedGun && hud->HUD_MountedGun->activeSelf();
    Add("cutscene", mounted ? "cutscene handed back to the mounted gun" : "cutscene handed back",
        {{"event", "handback"}, {"mounted", mounted}});
}

void AutoplaySetPieceWatch::WatchObjectives() {
    const ObjectivesManager* manager = ObjectivesManager::Instance.Get();
    if (manager != objectives_.Get()) {
        objectives_ = ObjectivesManager::Instance;
        objectivesReached_ = 0;
    }
    if (!manager || manager->currentActiveObjectiveNum <= objectivesReached_) return;
    objectivesReached_ = manager->currentActiveObjectiveNum;
    Add("objective", fmt::format("objective {} reached", objectivesReached_), {{"objective", objectivesReached_}});
}
