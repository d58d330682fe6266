#include "content/ContentFixture.h"
#include "platform/core/Time.h"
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

}  // namespace
