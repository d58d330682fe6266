/*
 * Drives the scene loader one engine step at a time and checks what a player would see: the
 * loading screen, the progress value and the active scene. The fixture registers two small scenes
 * and starts in MainMenu. The tests then cover a load that succeeds, one that names an unknown
 * scene, and requests or loaders that compete.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/kits/SceneLoaderKit.h"

using namespace engine;

namespace {

class SceneLoading : public testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("MainMenu", [] { GameObject::Create("Menu"); });
        // Counts its builds because the scene's name can't tell a reload from a load that did
        // nothing: it reads Survival both times.
        SceneManager::Register("Survival", [this] {
            GameObject::Create("Arena");
            ++survivalBuilds;
        });
        SceneManager::LoadScene("MainMenu");
        engine.Step(0.1);
    }
    // A missing screen object counts as not shown, so this can be asked at any point of a load.
    bool ScreenShown() const {
        GameObject* screen = SceneLoaderKit::Shared().loadingScreen();
        return screen != nullptr && screen->activeInHierarchy();
    }
    Engine engine;
    int survivalBuilds = 0;
};

TEST_F(SceneLoading, ARegisteredSceneLoadsBehindTheLoadingScreen) {
    // Held as a Ref, which tests false once the old scene's object is gone; a raw pointer couldn't
    // be asked.
    const Ref<GameObject> menu(GameObject::Find("Menu"));
    SceneLoaderKit& loader = SceneLoaderKit::Shared();
    loader.LoadScene("Survival");
    EXPECT_TRUE(loader.isLoading());
    EXPECT_TRUE(ScreenShown());
    EXPECT_FLOAT_EQ(loader.progress(), 0.0f);

    engine.Step(0.1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu") << "one frame shows the screen first";
    EXPECT_TRUE(ScreenShown());

    engine.Step(0.1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Survival");
    EXPECT_FALSE(menu);
    EXPECT_NE(GameObject::Find("Arena"), nullptr);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_FALSE(ScreenShown());
    EXPECT_FLOAT_EQ(loader.progress(), 1.0f);
    EXPECT_EQ(SceneLoaderKit::Instance.Get(), &loader) << "the loader survives the load";

    loader.LoadScene("Survival");  // reloading the scene it is in works the same way
    engine.RunFor(0.2);
    EXPECT_EQ(survivalBuilds, 2);
    EXPECT_FALSE(loader.isLoading());
}

TEST_F(SceneLoading, AnUnknownSceneIsALoggedErrorAndTheScreenGoesAway) {
    LogCapture log;
    const Ref<GameObject> menu(GameObject::Find("Menu"));
    SceneLoaderKit& loader = SceneLoaderKit::Shared();
    loader.LoadScene("Nowhere");
    engine.RunFor(0.3);
    EXPECT_EQ(log.Count("Scene 'Nowhere' couldn't be loaded"), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_TRUE(menu);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_FALSE(ScreenShown());
    EXPECT_FLOAT_EQ(loader.progress(), 0.0f);
    // A failed load must leave no helper object behind in the scene that stays active.
    EXPECT_EQ(GameObject::Find("SceneLoaderKit.Leaving"), nullptr);

    loader.LoadScene("Survival");
    engine.RunFor(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Survival") << "a failed load leaves the loader usable";
}

TEST_F(SceneLoading, TheFirstRequestWinsAndALaterLoaderGivesWay) {
    LogCapture log;
    SceneLoaderKit& loader = SceneLoaderKit::Shared();
    GameObject* copy = GameObject::Create("AnotherLoader");
    copy->AddComponent<SceneLoaderKit>();
    loader.LoadScene("Survival");
    // The second request is refused with a log line and not queued, so Survival is still the
    // active scene at the end.
    loader.LoadScene("MainMenu");
    EXPECT_TRUE(log.Contains("'MainMenu' is not loaded, another scene is loading"));
    engine.RunFor(0.2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Survival");
    EXPECT_EQ(SceneLoaderKit::Instance.Get(), &loader);
    EXPECT_EQ(GameObject::Find("AnotherLoader"), nullptr);
}

}  // namespace
