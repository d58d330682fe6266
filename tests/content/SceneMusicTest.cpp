// The music a scene starts plays on past the end of its clip; a track that stopped after a
// minute and a half would leave the menu or a long level silent.

#include <string>
#include <utility>
#include <vector>

#include "content/ContentFixture.h"
#include "device/AudioManager.h"

namespace {

class SceneMusicTest : public test::ContentFixture {
protected:
    // The names of the sounds playing now, each with whether it loops.
    static std::vector<std::pair<std::string, bool>> Sounding() {
        std::vector<std::pair<std::string, bool>> sounding;
        for (const Sound& sound : AudioManager::Instance->sounds) {
            if (sound.source->isPlaying()) sounding.emplace_back(sound.name, sound.source->loop);
        }
        return sounding;
    }
};

TEST_F(SceneMusicTest, TheMainMenuAndALevelStartMusicThatLoops) {
    engine::SceneManager::LoadScene("MainMenu");
    engine.RunFor(1.0);
    ASSERT_TRUE(AudioManager::Instance);
    const auto menu = Sounding();
    ASSERT_EQ(menu.size(), 1u) << "one music track, before any button is pressed";
    EXPECT_TRUE(menu[0].second) << menu[0].first;

    LoadMission("DreamLand", 2);  // level 1 silences it for its opening
    engine.RunFor(1.0);
    const auto level = Sounding();
    ASSERT_EQ(level.size(), 1u) << "the level's music in place of the menu's, before any soldier";
    EXPECT_TRUE(level[0].second) << level[0].first;
    EXPECT_NE(level[0].first, menu[0].first);
}

}  // namespace
