/*
 * Checks five scene behaviours by stepping the fixture's engine a set number of frames and
 * comparing transforms and fields with worked values. Each test builds its objects, adds the
 * component, then drives it through fields, messages, tags, the pointer or the time scale; the
 * effect is read after the next frames have run. A frame lasts 1/64 s, so 64 frames are one second
 * of game time, which tells rates per second from rates per frame.
 */
#include <vector>

#include "behaviours/BehaviourFixture.h"
#include "behaviours/Movement.h"
#include "behaviours/Rotate.h"
#include "behaviours/Rotate_Move.h"
#include "behaviours/Spinner.h"
#include "behaviours/TestDistance.h"
#include "platform/scene/DebugLines.h"

using engine::GameObject;
using engine::Vector3;

namespace {

TEST_F(BehaviourFixture, RotateTurnsAHundredDegreesASecondOfGameTimeOnly) {
    GameObject* prop = Create("Prop");
    prop->AddComponent<Rotate>();
    Frames(1);
    // Read after one frame, so the checks below measure only the turn from here on, whatever the
    // first frame did.
    const float before = prop->transform().eulerAngles().y;
    engine::Time::SetTimeScale(0.0f);
    Frames(64);
    EXPECT_NEAR(prop->transform().eulerAngles().y, before, 1e-3f);
    engine::Time::SetTimeScale(1.0f);
    // 32 frames are half a second, and at 100 degrees a second that adds 50.
    Frames(32);
    EXPECT_NEAR(prop->transform().eulerAngles().y, before + 50.0f, 1e-2f);
}

TEST_F(BehaviourFixture, Rotate_MoveTurnsZInHundredsAlongItsOwnAxesAndMovesAlongThem) {
    struct Case {
        bool world;
        float degreesInHalfASecond;
    };
    // TurnZ is 1 in both cases. Without World it counts in hundreds, 100 degrees a second and 50
    // in half a second; with World it is plain degrees, 0.5 in the same time.
    for (const Case& c : {Case{false, 50.0f}, Case{true, 0.5f}}) {
        GameObject* prop = Create("Prop");
        auto* turner = prop->AddComponent<Rotate_Move>();
        turner->TurnZ = 1.0f;
        turner->World = c.world;
        Frames(32);
        EXPECT_NEAR(prop->transform().eulerAngles().z, c.degreesInHalfASecond, 1e-2f) << c.world;
        EXPECT_NEAR(prop->transform().forward().z, 1.0f, 1e-3f) << "the turn is about the Z axis only";
        GameObject::Destroy(prop);
    }
    GameObject* mover = Create("Mover");
    // A yaw of 90 degrees points the mover's forward along world +X, so MoveZ shows up in x.
    // Movement has no factor of a hundred: 2 a second gives 2 units in 64 frames.
    mover->transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    mover->AddComponent<Rotate_Move>()->MoveZ = 2.0f;
    Frames(64);
    EXPECT_NEAR(mover->transform().position().x, 2.0f, 1e-3f) << "its own forward is world +X";
}

TEST_F(BehaviourFixture, ALetGoSpinnerEasesTowardHalfADegreePerFrame) {
    GameObject* table = Create("Turntable");
    auto* spinner = table->AddComponent<Spinner>();
    spinner->f_difX = 0.52f;
    // The speed is in degrees per frame, so ten frames at 0.52 turn the table 5.2. A speed just
    // above a half is left as it is.
    Frames(10);
    EXPECT_FLOAT_EQ(spinner->f_difX, 0.52f);
    EXPECT_NEAR(table->transform().eulerAngles().y, 5.2f, 1e-3f);
    // Below a half the speed grows by 0.05 a frame: 0.2 becomes 0.25 and reaches about 0.5 five
    // frames later. Rounding may cost one more step, hence the range checked below. The speed
    // stays positive; the direction is held in i_direction.
    spinner->f_difX = 0.2f;
    spinner->i_direction = -1;
    Frames(1);
    EXPECT_NEAR(spinner->f_difX, 0.25f, 1e-5f);
    Frames(20);
    EXPECT_GE(spinner->f_difX, 0.5f - 1e-5f);
    EXPECT_LT(spinner->f_difX, 0.55f);
}

TEST_F(BehaviourFixture, ADraggedSpinnerTurnsWithThePointerAndKeepsTheDirection) {
    GameObject* table = Create("Turntable");
    auto* spinner = table->AddComponent<Spinner>();
    Frames(1);
    Driver().PressMouseButton(0);
    Frames(1);
    EXPECT_EQ(spinner->f_difX, 0.0f) << "the press itself only stops the spin";
    // The move comes a frame after the press, because the press frame sets the speed to 0. Moving
    // by +4 then gives speed 4 and direction -1, the sign being kept apart from the speed.
    Driver().MoveMouseBy({4.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(spinner->f_difX, 4.0f);
    EXPECT_EQ(spinner->i_direction, -1);
    Driver().ReleaseMouseButton(0);
    Frames(1);
    // Once let go, the speed eases down by the same 0.05 a frame: 4.0 to 3.95.
    EXPECT_FLOAT_EQ(spinner->f_difX, 3.95f);
}

TEST_F(BehaviourFixture, MovementWalksForwardAndTurnsBackOnEveryEighthStop) {
    GameObject* walker = Create("Walker");
    auto* movement = walker->AddComponent<Movement>();
    walker->SendMessage("Move");
    Frames(64);
    EXPECT_NEAR(walker->transform().position().z, 10.0f, 1e-3f);
    std::vector<int> directions;
    // Stops 1 to 7 keep the direction, the 8th turns it to -1, and it holds until the 16th turns
    // it back. No frame runs in this loop, so the walker stays at z = 10.
    for (int stop = 1; stop <= 16; ++stop) {
        walker->SendMessage("StopMove");
        directions.push_back(movement->direction);
    }
    EXPECT_EQ(directions, std::vector<int>({1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, 1}));
    EXPECT_FALSE(movement->move);
    // Set by hand, since the 16th stop left it at 1. Half a second at 10 units a second then leads
    // back from 10 to 5.
    movement->direction = -1;
    walker->SendMessage("Move");
    Frames(32);
    EXPECT_NEAR(walker->transform().position().z, 5.0f, 1e-3f);
}

// The one line of this frame in the debug view.
engine::DebugLine OnlyLine() {
    // A failed EXPECT does not end the function, so an empty list must still return something: a
    // default line instead of front() on nothing.
    const auto lines = engine::DebugLines::Get().lines();
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? engine::DebugLine{} : lines.front();
}

// Each frame draws one line in the debug view, from the player to the farthest enemy it knows.
TEST_F(BehaviourFixture, TestDistanceKeepsTheFarthestEnemyAndDrawsALineToItEachFrame) {
    GameObject* player = Create("Player");
    player->SetTag("Player");
    player->transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto* probe = Create("Probe")->AddComponent<TestDistance>();
    Frames(1);
    EXPECT_TRUE(engine::DebugLines::Get().lines().empty()) << "no enemy yet, nothing to draw";
    std::vector<GameObject*> enemies;
    // The enemies share the player's height and lie along x, so these numbers are the distances
    // themselves. The two nines make the tie.
    for (float distance : {3.0f, 9.0f, 9.0f, 5.0f}) {
        GameObject* enemy = Create("Enemy");
        enemy->SetTag("Enemy");
        enemy->transform().SetPosition(Vector3(distance, 1.0f, 0.0f));
        enemies.push_back(enemy);
    }
    Frames(1);
    EXPECT_EQ(probe->farestEnemy, enemies[1]) << "a tie keeps the first";
    EXPECT_EQ(OnlyLine().from, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(OnlyLine().to, Vector3(9.0f, 1.0f, 0.0f));
    // With no tagged enemy left, the last one found is kept and still drawn to.
    for (GameObject* enemy : enemies) enemy->SetTag("Untagged");
    Frames(2);
    EXPECT_EQ(probe->farestEnemy, enemies[1]);
    EXPECT_EQ(OnlyLine().to, Vector3(9.0f, 1.0f, 0.0f)) << "one line a frame, to the enemy kept";
    // The kept enemy at 9 doesn't compete with new finds: once a tagged enemy exists again, the
    // one at 3 replaces it although it is nearer.
    enemies[0]->SetTag("Enemy");
    Frames(1);
    EXPECT_EQ(probe->farestEnemy, enemies[0]);
    EXPECT_EQ(OnlyLine().to, Vector3(3.0f, 1.0f, 0.0f));
}

}  // namespace
