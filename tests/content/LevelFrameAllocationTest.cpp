#include <algorithm>
#include <vector>

#include "content/ContentFixture.h"
#include "content/SoundTable.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/window/sound/VoiceMixer.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "support/AllocationCounter.h"

namespace {

class LevelFrameAllocationTest : public test::ContentFixture {};

// Once the level has opened (fade done, weapon raised), its frames allocate nothing until the
// next event: the player, HUD, session, spawner and fade keep no per-frame garbage.
TEST_F(LevelFrameAllocationTest, AnOpenLevelWaitingForItsFirstSoldierAllocatesNothingPerFrame) {
    LoadMission("DreamLand", 2);  // no opening cutscene
    engine.RunUntil([] { return engine::Time::time() >= 3.0f; }, 10.0);
    EXPECT_EQ(test::AllocationsDuring([&] { engine.RunFor(1.8); }), 0);
    EXPECT_EQ(Constants.enemiesSpawned, 0) << "the stretch ended before the first placement";
}

// Soldiers that have closed in fire at a player who stands still and cannot die: each hit runs
// the damage message, the screen effects and the pain sound, and none of it allocates.
TEST_F(LevelFrameAllocationTest, AFightInWhichSoldiersHitThePlayerAllocatesNothingPerFrame) {
    LoadMission("DreamLand", 2);
    auto* player = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer)->GetComponent<FPSPlayer>();
    ASSERT_NE(player, nullptr);
    player->invulnerable = true;
    int hits = 0;
    float lastHit = player->timeLastDamaged;
    const auto countHits = [&] {
        if (player->timeLastDamaged == lastHit) return false;
        lastHit = player->timeLastDamaged;
        ++hits;
        return hits >= 3;
    };
    ASSERT_TRUE(engine.RunUntil(countHits, 120.0)) << "no soldier came to hit the player";

    hits = 0;
    long allocations = 0;
    for (int frame = 0; frame < 250; ++frame) {
        allocations += test::AllocationsDuring([&] { engine.Step(engine.frameSeconds()); });
        countHits();
    }
    EXPECT_GE(hits, 2) << "the window must hold hits";
    EXPECT_EQ(allocations, 0);
}

// The window's sound through a fight: soldiers come and shoot at a player who stands still,
// their shots become voices over the music, and syncing and mixing every frame allocates
// nothing once the table's clips are made.
TEST_F(LevelFrameAllocationTest, TheWindowsSoundWorkThroughAFightAllocatesNothing) {
    engine::SampleBank bank(48000);
    for (const auto& clip : SoundTable::Clips()) bank.Samples(*clip);
    engine::VoiceMixer mixer;
    std::vector<float> buffer(2 * 512);
    LoadMission("DreamLand", 2);
    long allocations = 0;
    std::size_t mostVoices = 0;
    engine.RunUntil(
        [&] {
            allocations += test::AllocationsDuring([&] {
                mixer.Sync(engine::AudioSystem::Current(), bank);
                mixer.Mix(buffer, 2);
            });
            mostVoices = std::max(mostVoices, mixer.voiceCount());
            return false;
        },
        25.0);
    const auto& started = engine::AudioSystem::Current().started();
    ASSERT_TRUE(std::ranges::any_of(started, [](const engine::AudioPlay& play) { return play.clip == "enemyshot"; }));
    EXPECT_GE(mostVoices, 2u);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(bank.size(), SoundTable::Clips().size()) << "no clip was made during the fight";
}

}  // namespace
