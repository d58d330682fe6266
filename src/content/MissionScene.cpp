/*
 * Assembles a playable mission scene from one row of a compile-time palette table. Build creates
 * the managers and the environment first, then the player, the HUD bound to that player, and last
 * the session, which keeps pointers to the environment and the player. The palette's mode decides
 * how many level templates the session gets, and its seed and colours go into each of them. The
 * arena's half size sets the ground, the walls and the distance of the outside props, so changing
 * it moves them all together.
 */
#include "content/MissionScene.h"

#include <array>
#include <cstddef>
#include <string>

#include "combat/EnemyDeathSequence.h"
#include "combat/SpawnManagerLevels.h"
#include "content/CombatFeedback.h"
#include "content/HudTemplate.h"
#include "content/LevelLayout.h"
#include "content/MissionProps.h"
#include "content/PlayerTemplate.h"
#include "content/SoldierTemplate.h"
#include "content/SoundTable.h"
#include "content/WorldKit.h"
#include "device/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/world/NpcRoster.h"
#include "player/FPSPlayer.h"
#include "profile/ModeTable.h"
#include "session/GameManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr Color kCoinColor(1.0f, 0.85f, 0.2f);

using engine::SurfacePattern;

// The palette of mode `mode`'s level scene, named as the mode table names it. Crates are
// planked, in earth tones like all the scenery: no piece of it wears a soldier's colours.
constexpr ScenePalette Palette(int mode, int layoutSeed, Paint ground, Paint walls, Color crates, engine::Sky sky) {
    // The values are positional and must follow the field order of ScenePalette. The scene name is
    // looked up at compile time, because kPalettes is constexpr: if Find returned null for an
    // unknown mode, the build would fail here instead of the game crashing.
    return {mode,  ModeTable::Find(mode)->scene,          layoutSeed, ground,
            walls, Paint(crates, SurfacePattern::Planks), kCoinColor, sky};
}

constexpr std::array kPalettes{
    // A forest clearing: grass inside a wooden palisade.
    Palette(1, 11, {Color(0.33f, 0.47f, 0.22f), SurfacePattern::Noise},
            {Color(0.42f, 0.3f, 0.2f), SurfacePattern::Planks}, Color(0.58f, 0.43f, 0.25f),
            {Color(0.3f, 0.5f, 0.8f), Color(0.74f, 0.82f, 0.84f), Color(1.0f, 0.95f, 0.85f)}),
    // A desert arena: sand inside sandstone, under a warm haze.
    Palette(2, 23, {Color(0.78f, 0.64f, 0.42f), SurfacePattern::Noise},
            {Color(0.66f, 0.5f, 0.36f), SurfacePattern::Tiles}, Color(0.5f, 0.34f, 0.2f),
            {Color(0.35f, 0.55f, 0.82f), Color(0.88f, 0.82f, 0.7f), Color(1.0f, 0.92f, 0.78f)}),
    // A town's underpass: paving between brick, under an overcast sky.
    Palette(3, 37, {Color(0.46f, 0.43f, 0.38f), SurfacePattern::Tiles},
            {Color(0.55f, 0.3f, 0.22f), SurfacePattern::Tiles}, Color(0.45f, 0.36f, 0.25f),
            {Color(0.5f, 0.55f, 0.6f), Color(0.78f, 0.77f, 0.74f), Color(0.95f, 0.92f, 0.86f)}),
    // A hangar: a concrete floor inside ribbed sheet metal, olive crates.
    Palette(4, 41, {Color(0.4f, 0.39f, 0.36f), SurfacePattern::Tiles},
            {Color(0.5f, 0.47f, 0.4f), SurfacePattern::Stripes}, Color(0.42f, 0.42f, 0.26f),
            {Color(0.28f, 0.42f, 0.64f), Color(0.68f, 0.72f, 0.72f), Color(1.0f, 0.96f, 0.9f)}),
    // A scrapyard: rusty earth inside rusted metal, at dusk.
    Palette(5, 53, {Color(0.4f, 0.32f, 0.25f), SurfacePattern::Noise},
            {Color(0.5f, 0.33f, 0.22f), SurfacePattern::Stripes}, Color(0.55f, 0.42f, 0.28f),
            {Color(0.36f, 0.46f, 0.66f), Color(0.86f, 0.72f, 0.6f), Color(1.0f, 0.85f, 0.7f)}),
};

// One palette per mode of the table, in mode order.
constexpr bool PalettesFollowTheModes() {
    // Sizes are compared first so that the loop can index both tables with the same row without
    // running past the end of either.
    if (kPalettes.size() != ModeTable::kModes.size()) return false;
    for (std::size_t row = 0; row < kPalettes.size(); ++row) {
        // The mode numbers must match row by row, since callers rely on the palettes being in
        // build order; swapping two palettes fails the build even though the count is right.
        if (kPalettes[row].mode != ModeTable::kModes[row].number) return false;
    }
    return true;
}
static_assert(PalettesFollowTheModes(), "every mode of the mode table needs a palette, in mode order");

constexpr float kWallHeight = 4.0f;
constexpr float kWallThickness = 1.0f;

}  // namespace

// The span views the static table, so it stays valid for the whole run and callers need not copy
// it.
std::span<const ScenePalette> MissionScene::Palettes() { return kPalettes; }

// The order matters: the HUD is built from the player's FPSPlayer, the combat feedback from the
// HUD, and the session from the environment and the player, so each must exist before the next
// step. The player template has to carry an FPSPlayer, as its pointer is dereferenced unchecked.
void MissionScene::Build(const ScenePalette& palette) {
    GameObject::Create("AudioManager")->AddComponent<AudioManager>(SoundTable::Build());
    GameObject::Create("NPC Manager")->AddComponent<engine::NpcRoster>();
    GameObject* envo = BuildEnvironment(palette);
    GameObject* player = PlayerTemplate::Build();
    GameObject* hud = HudTemplate::Build(*player->GetComponent<FPSPlayer>());
    CombatFeedback::Build(*hud);
    BuildSession(palette, *envo, *player);
}

GameObject* MissionScene::BuildEnvironment(const ScenePalette& palette) {
    GameObject* envo = GameObject::Create("Envo");
    BuildArena(envo->transform(), palette.ground, palette.walls);
    engine::Atmosphere::Current().Set(palette.sky);
    MissionProps::Build(envo->transform());
    return envo;
}

void MissionScene::BuildArena(engine::Transform& parent, Paint ground, Paint walls) {
    const float span = 2.0f * kArenaHalfSize;
    // A block one unit thick centred at y = -0.5 puts the ground's top at y = 0, the level the
    // walls stand on.
    WorldKit::Block("Ground", parent, Vector3(0.0f, -0.5f, 0.0f), Vector3(span, 1.0f, span), ground);
    // Half a thickness beyond the half size, 45.5, so the walls' inner faces lie exactly on the
    // ground's edge at 45 and take no floor space.
    const float edge = kArenaHalfSize + kWallThickness / 2.0f;
    // The north and south walls are longer by a thickness at each end, 92 against 90, so they
    // close the corners while the east and west walls fit between them without overlapping.
    const Vector3 alongX(span + 2.0f * kWallThickness, kWallHeight, kWallThickness);
    const Vector3 alongZ(kWallThickness, kWallHeight, span);
    WorldKit::Block("Wall North", parent, Vector3(0.0f, kWallHeight / 2.0f, edge), alongX, walls);
    WorldKit::Block("Wall South", parent, Vector3(0.0f, kWallHeight / 2.0f, -edge), alongX, walls);
    WorldKit::Block("Wall East", parent, Vector3(edge, kWallHeight / 2.0f, 0.0f), alongZ, walls);
    WorldKit::Block("Wall West", parent, Vector3(-edge, kWallHeight / 2.0f, 0.0f), alongZ, walls);
}

void MissionScene::BuildSession(const ScenePalette& palette, GameObject& envo, GameObject& player) {
    auto* session = GameObject::Create("GameManager")->AddComponent<GameManager>();
    session->Envo = &envo;
    session->fpsRoot = &player;
    session->fpsPlayerComponent = player.GetComponent<FPSPlayer>();
    // Levels count from 1 but are stored from index 0, so level 3's template is Levels[2]. The
    // mode must be in the mode table, which the check above guarantees for the rows of kPalettes;
    // a palette made elsewhere has to keep to it too.
    for (int level = 1; level <= ModeTable::Find(palette.mode)->levelCount; ++level) {
        session->Levels.push_back(
            LevelLayout::Make(palette.layoutSeed, level, LevelColors{palette.cover, palette.coin}));
    }
    GameObject* spawner = GameObject::Create("SpawnManager");
    // The spawner gets the soldier template here, and the death sequence sits on the same object.
    spawner->AddComponent<SpawnManagerLevels>()->ai = SoldierTemplate::Make();
    spawner->AddComponent<EnemyDeathSequence>();
}
