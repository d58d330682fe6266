// The run-wide record is set up once, when the program starts: a level's scene load keeps what
// the menus handed over to it (only the level's own scoreboard starts afresh, in the session).

#include "content/ContentFixture.h"

namespace {

class ConstantsAcrossLoadsTest : public test::ContentFixture {};

TEST_F(ConstantsAcrossLoadsTest, ALevelsSceneLoadKeepsWhatTheMenusHandedOver) {
    Constants.dealPanelCounter = 4;
    Constants.firstTime = true;
    Constants.gameStarted = true;
    Constants.inventoryGunNum = 3;
    Constants.storePanelNumber = 2;
    Constants.currentMenuPanel = "LevelSelection";
    LoadMission("TheArena", 5, 2);
    engine.RunFor(1.0);

    EXPECT_EQ(Constants.selectedMode, 2);
    EXPECT_EQ(Constants.selectedLevel, 5);
    EXPECT_EQ(Constants.dealPanelCounter, 4);
    EXPECT_TRUE(Constants.firstTime);
    EXPECT_TRUE(Constants.gameStarted);
    EXPECT_EQ(Constants.inventoryGunNum, 3);
    EXPECT_EQ(Constants.storePanelNumber, 2);
    EXPECT_EQ(Constants.currentMenuPanel, "LevelSelection");
}

}  // namespace
