// The sound table by name: the audio manager's sounds are the design's names, and a name the
// table does not hold is a logged error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SoundTable.h"
#include "platform/log/Debug.h"

namespace {

// The names the game's screens, sessions and cutscenes play through the audio manager, spelled
// as designed; a misspelt name in the catalogue or a missing row fails here even where no
// play-through presses the button that plays it.
TEST(SoundTable, TheAudioManagersTableHoldsTheDesignsNamesInSceneOrder) {
    const std::vector<std::string> designed{
        "mainmenu", "gameplaybg", "levelcomplete", "levelfail", "breathing", "taunt02",   "taunt03",
        "taunt04",  "taunt05",    "taunt06",       "taunt07",   "playbtn",   "selectbtn", "buttonclick2",
        "back",     "backbtn",    "itemselectbtn", "buybtn",    "deniedbtn", "equip",     "collectchallange",
        "headshot"};
    std::vector<std::string> names;
    for (const Sound& sound : SoundTable::Build()) names.push_back(sound.name);
    EXPECT_EQ(names, designed);
}

TEST(SoundTable, TheClipsObjectsPlayComeFromTheTableAndAMissingOneIsALoggedError) {
    for (const char* name :
         {"enemyshot", "rifleshot", "reload", "explosion", "hitmarker", "painBig", "coin", "headshot", "taunt04"})
        EXPECT_TRUE(SoundTable::Clip(name) && SoundTable::Clip(name)->recipe()) << name;
    const engine::LogCapture log;
    EXPECT_FALSE(SoundTable::Clip("nosuchsound"));
    EXPECT_TRUE(log.Contains("error: SoundTable: there is no sound called 'nosuchsound'"));
}

}  // namespace
