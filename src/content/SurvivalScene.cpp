/*
 * Assembles the whole survival scene in one pass and wires its objects together by pointer. Build
 * creates the sky, sound, roster and player first, then the HUD and overlay, and hands these to
 * the session and the wave manager. BuildMap runs once per entry of the map table and leaves each
 * map inactive, returning its root and passing out its player spawn point. Everything belonging to
 * a map hangs under that root, so showing or hiding the root covers its blocks, markers, gun and
 * pickups together.
 */
#include "content/SurvivalScene.h"

#include <string>

#include "combat/EnemyDeathSequence.h"
#include "combat/MyWaveManager.h"
#include "content/CombatFeedback.h"
#include "content/HudTemplate.h"
#include "content/LevelLayout.h"
#include "content/LevelPickups.h"
#include "content/MissionScene.h"
#include "content/PlayerTemplate.h"
#include "content/SoldierTemplate.h"
#include "content/SoundTable.h"
#include "content/UiKit.h"
#include "content/WorldKit.h"
#include "device/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Atmosphere.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/world/CorpseKeeper.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "session/GameManagerSurvival.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The survival layouts draw from levels of the mission generator no mission level uses.
constexpr int kLayoutLevel = 100;
constexpr int kOverlayCanvasOrder = 30;  // above the HUD, below the end screens

using engine::SurfacePattern;

// Woods, a quarry and a yard, in earth tones.
const std::array<SurvivalMap, 3> kMaps{{
    {"Environment1",
     61,
     {Color(0.36f, 0.42f, 0.24f), SurfacePattern::Noise},
     {Color(0.45f, 0.34f, 0.24f), SurfacePattern::Planks},
     {Color(0.5f, 0.37f, 0.22f), SurfacePattern::Planks}},
    {"Environment2",
     67,
     {Color(0.66f, 0.58f, 0.44f), SurfacePattern::Noise},
     {Color(0.5f, 0.42f, 0.34f), SurfacePattern::Tiles},
     {Color(0.46f, 0.36f, 0.24f), SurfacePattern::Planks}},
    {"Environment3",
     71,
     {Color(0.38f, 0.36f, 0.33f), SurfacePattern::Tiles},
     {Color(0.52f, 0.36f, 0.26f), SurfacePattern::Stripes},
     {Color(0.55f, 0.32f, 0.24f), SurfacePattern::Planks}},
}};
// A late afternoon over every map.
constexpr engine::Sky kSurvivalSky{Color(0.34f, 0.5f, 0.74f), Color(0.84f, 0.8f, 0.72f), Color(1.0f, 0.92f, 0.8f)};

// The gun on a stand beside the player's start; the run's end takes it away.
void AddGunStand(engine::Transform& parent, Vector3 playerSpawn) {
    // The block is 1 high and centred 0.5 below the spawn point, so its top is level with that
    // point. The 1.5 sideways keeps it clear of the spot where the player appears.
    GameObject* stand = WorldKit::Block("Gun Stand", parent, playerSpawn + Vector3(1.5f, -0.5f, 0.0f),
                                        Vector3(0.4f, 1.0f, 0.4f), Color(0.3f, 0.3f, 0.3f));
    // A child of the map's root like the stand, so the stand's local position can be reused
    // directly. The gun's centre lies 0.6 above the stand's, which is 0.1 above its top; with half
    // the gun's height at 0.075, a small gap remains.
    GameObject* gun = GameObject::Create("Gun", &parent);
    // Each of the three maps gets a gun with this same tag.
    gun->SetTag(std::string(SurvivalScene::kGunTag));
    gun->transform().SetLocalPosition(stand->transform().localPosition() + Vector3(0.0f, 0.6f, 0.0f));
    gun->transform().SetLocalScale(Vector3(0.15f, 0.15f, 0.8f));
    gun->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube,
                                            Color(0.13f, 0.12f, 0.1f));  // not a uniform's black
}

}  // namespace

const std::array<SurvivalMap, 3>& SurvivalScene::Maps() { return kMaps; }

// The order matters where one step feeds another: the HUD needs the player, the combat feedback
// needs the HUD, and the session and wave manager need the overlay's panels.
void SurvivalScene::Build() {
    engine::Atmosphere::Current().Set(kSurvivalSky);
    GameObject::Create("AudioManager")->AddComponent<AudioManager>(SoundTable::Build());
    GameObject* npcs = GameObject::Create("NPC Manager");
    npcs->AddComponent<engine::NpcRoster>();
    // Wave after wave would otherwise leave every corpse lying in the simulation.
    npcs->AddComponent<engine::CorpseKeeper>();
    GameObject* player = PlayerTemplate::Build();
    // Must not be null, since the next line dereferences it: the player template has to put an
    // FPSPlayer on the object it returns.
    auto* fpsPlayer = player->GetComponent<FPSPlayer>();
    CombatFeedback::Build(*HudTemplate::BuildSurvival(*fpsPlayer));
    // Filled in by BuildOverlay and kept until the wave manager exists further down.
    GameObject* fakeLoading = nullptr;
    GameObject* loadingPanel = BuildOverlay(fakeLoading);

    auto* session = GameObject::Create("GameManagerSurvival")->AddComponent<GameManagerSurvival>();
    session->fpsPlayerScript = fpsPlayer;
    session->loadingPanel = loadingPanel;
    // These two lists pair the session's separate fields with the map table by index: entry 1
    // fills Environment2 and envo2PlayerSpawner. Both must keep the table's order and length, so a
    // fourth map needs a fourth entry in each.
    engine::Ref<GameObject>* maps[] = {&session->Environment1, &session->Environment2, &session->Environment3};
    engine::Ref<GameObject>* spawners[] = {&session->envo1PlayerSpawner, &session->envo2PlayerSpawner,
                                           &session->envo3PlayerSpawner};
    for (std::size_t m = 0; m < kMaps.size(); ++m) {
        GameObject* spawner = nullptr;
        *maps[m] = BuildMap(kMaps[m], spawner);
        *spawners[m] = spawner;
    }

    GameObject* waves = GameObject::Create("WaveManager");
    auto* manager = waves->AddComponent<MyWaveManager>();
    // One template serves all three maps, as there is a single wave manager.
    manager->EnemyTemplate = SoldierTemplate::Make();
    manager->FakeLoading = fakeLoading;
    waves->AddComponent<EnemyDeathSequence>();
}

GameObject* SurvivalScene::BuildMap(const SurvivalMap& map, GameObject*& playerSpawner) {
    // The level number is the same for every map, so only the seed (61, 67 or 71) tells their
    // layouts apart.
    const LevelPlan plan = LevelLayout::Plan(map.layoutSeed, kLayoutLevel);
    GameObject* root = GameObject::Create(std::string(map.name));
    engine::Transform& parent = root->transform();
    MissionScene::BuildArena(parent, map.ground, map.walls);
    for (std::size_t i = 0; i < plan.covers.size(); ++i) {
        WorldKit::Block("Cover " + std::to_string(i + 1), parent, plan.covers[i].centre, plan.covers[i].size,
                        map.cover);
    }
    for (std::size_t i = 0; i < plan.enemySpawns.size(); ++i) {
        const Vector3 spawn = plan.enemySpawns[i];
        // All points share one tag and differ by number in their names, counted from 1. Each is
        // turned to face the player's start.
        WorldKit::Marker("EnemySpawner " + std::to_string(i + 1), kEnemySpawnerTag, parent, spawn,
                         WorldKit::YawToward(spawn, plan.playerSpawn));
    }
    // Untagged, so a search for enemy spawn points does not find it; the session receives it
    // through the reference instead. It faces the first enemy spawn, so the plan must hold at
    // least one: front() on an empty list is undefined.
    playerSpawner = WorldKit::Marker("PlayerSpawner", GameObject::kUntagged, parent, plan.playerSpawn,
                                     WorldKit::YawToward(plan.playerSpawn, plan.enemySpawns.front()));
    AddGunStand(parent, plan.playerSpawn);
    LevelPickups::Scatter(parent, plan);
    root->SetActive(false);  // the session shows the chosen map
    return root;
}

// One canvas carries both panels, but they go to different owners: the returned one to the
// session, the one passed out by reference to the wave manager.
GameObject* SurvivalScene::BuildOverlay(GameObject*& fakeLoading) {
    GameObject* canvas = UiKit::Canvas("SurvivalOverlay", kOverlayCanvasOrder);
    engine::Transform& parent = canvas->transform();
    GameObject* loadingPanel = UiKit::LoadingPanel(parent);
    fakeLoading = &UiKit::FullScreen("FakeLoading", parent, Color(0.0f, 0.0f, 0.0f, 0.9f))->gameObject();
    UiKit::Label("Text", fakeLoading->transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(400.0f, 60.0f)},
                 "Loading...", 40);
    return loadingPanel;
}
