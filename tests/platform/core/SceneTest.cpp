/*
 * Exercises scene loading and the creation of object trees from templates. The fixture registers
 * two scene builders; a test asks for a load, steps the engine so that it happens, and then looks
 * at the active scene, the objects that are left and the journal of callbacks. Handles taken
 * before a load tell an old object from a new one of the same name. The template test needs no
 * scene: it registers builders by path and compares the trees they give.
 */
#include "Journal.h"

#include <gtest/gtest.h>

using namespace engine;
using test::Journal;
using test::Recorder;

namespace {

class Scenes : public testing::Test {
protected:
    // The order of registration sets the build index: MainMenu gets 0 and DreamLand 1, which the
    // tests rely on when they load by number.
    void SetUp() override {
        SceneManager::Register("MainMenu",
                               [this] { GameObject::Create("Menu")->AddComponent<Recorder>(journal, "menu"); });
        SceneManager::Register("DreamLand", [this] {
            GameObject* level = GameObject::Create("Level");
            level->AddComponent<Recorder>(journal, "level");
            ++levelBuilds;
        });
    }
    // Declared before the engine, so it is destroyed after it: the recorders hold a reference to
    // this journal and may still write while the engine goes down.
    Journal journal;
    Engine engine{test::FrameOf(0.1)};
    int levelBuilds = 0;
};

TEST_F(Scenes, LoadTakesEffectAtTheNextFrameByNameOrIndex) {
    SceneManager::LoadScene("MainMenu");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled");
    engine.Step(0.1);
    EXPECT_EQ(SceneManager::GetActiveScene(), (Scene{"MainMenu", 0}));
    const Ref<GameObject> menu(GameObject::Find("Menu"));
    ASSERT_TRUE(menu);
    // Throws away the menu's own start-up entries, so that the next Take begins with its removal.
    journal.Take();

    SceneManager::LoadScene(1);
    engine.Step(0.1);
    EXPECT_EQ(SceneManager::GetActiveScene(), (Scene{"DreamLand", 1}));
    EXPECT_FALSE(menu);
    const auto entries = journal.Take();
    // Compares the first five entries only; what the same step journals after Start is not this
    // test's concern.
    EXPECT_EQ(
        std::vector<std::string>(entries.begin(), entries.begin() + 5),
        (std::vector<std::string>{"menu:OnDisable", "menu:OnDestroy", "level:Awake", "level:OnEnable", "level:Start"}))
        << "the old scene goes before the new one is built, and the new one starts in the same frame";
}

TEST_F(Scenes, ReloadingTheActiveSceneBuildsItAfresh) {
    SceneManager::LoadScene("DreamLand");
    engine.RunFor(1.0);
    // The load happens in the first of ten 0.1 s frames, yet the full 1.0 s is counted: the clock
    // runs from the start of the loading frame. The single step after the reload gives 0.1 s for
    // the same reason.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 1.0f);
    const Ref<GameObject> first(GameObject::Find("Level"));

    SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex);
    engine.Step(0.1);
    EXPECT_EQ(levelBuilds, 2);
    // A search by name would find the rebuilt level, so only the handle shows that the old one
    // went.
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("Level"), nullptr);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-6);
}

// Two loads in a row, because an object kept once must also outlast the next load. The unmarked
// object is the contrast: it goes with its scene.
TEST_F(Scenes, KeptObjectsAndTheirChildrenSurviveLoads) {
    const Ref<GameObject> ads(GameObject::Create("AdsManager"));
    const Ref<GameObject> child(GameObject::Create("Banner", &ads->transform()));
    Object::DontDestroyOnLoad(child.Get());  // keeps the whole hierarchy
    const Ref<GameObject> loose(GameObject::Create("Loose"));
    SceneManager::LoadScene("MainMenu");
    engine.Step(0.1);
    SceneManager::LoadScene("DreamLand");
    engine.Step(0.1);
    ASSERT_TRUE(ads);
    ASSERT_TRUE(child);
    EXPECT_EQ(GameObject::Find("AdsManager"), ads.Get());
    EXPECT_EQ(GameObject::Find("Banner"), child.Get());
    EXPECT_EQ(ads->scene().name, "DontDestroyOnLoad");
    EXPECT_FALSE(loose);
}

// The load is announced once per load, after the new scene's objects exist.
TEST_F(Scenes, EachLoadIsAnnouncedOnceTheNewSceneIsBuilt) {
    std::vector<std::string> announced;
    SceneManager::sceneLoaded().AddListener([&announced] {
        announced.push_back(std::string(SceneManager::GetActiveScene().name) +
                            (GameObject::Find("Level") != nullptr ? " with its level" : ""));
    });
    SceneManager::LoadScene("DreamLand");
    engine.Step(0.1);
    // A frame with no new request: announcing the same load again would add an extra entry to the
    // list.
    engine.Step(0.1);
    SceneManager::LoadScene("MainMenu");
    engine.Step(0.1);
    EXPECT_EQ(announced, (std::vector<std::string>{"DreamLand with its level", "MainMenu"}));
}

TEST_F(Scenes, AnUnknownSceneIsALoggedErrorAndTheCurrentSceneGoesOn) {
    SceneManager::LoadScene("MainMenu");
    engine.Step(0.1);
    // Made after the valid load and before both bad requests, so it catches their messages whether
    // they are logged at the call or in the step.
    LogCapture log;
    SceneManager::LoadScene("ScifiHanger");
    SceneManager::LoadScene(7);
    engine.Step(0.1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    EXPECT_TRUE(log.Contains("Scene 'ScifiHanger' couldn't be loaded: it is not in the build; 'MainMenu' goes on"));
    EXPECT_TRUE(log.Contains("build index 7"));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::GetBuildIndex("DreamLand"), 1);
    EXPECT_EQ(SceneManager::GetBuildIndex("ScifiHanger"), -1);
}

TEST(Templates, AreCreatedByPathAtAPlaceUnderAParent) {
    Engine engine;
    Resources::Register("Menus/StoreMenu", [] {
        GameObject* root = GameObject::Create("StoreMenu");
        root->transform().SetPosition({0, 1, 0});
        GameObject::Create("BuyButton", &root->transform());
        return root;
    });
    GameObject* first = Resources::Instantiate("Menus/StoreMenu");
    GameObject* second = Resources::Instantiate("Menus/StoreMenu");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "every instance is a fresh tree";
    EXPECT_NE(first->transform().Find("BuyButton"), nullptr);
    EXPECT_EQ(first->transform().position(), Vector3(0, 1, 0)) << "the template's own place";

    Transform& canvas = GameObject::Create("Canvas")->transform();
    canvas.SetPosition({10, 0, 0});
    const Template& store = Resources::Load("Menus/StoreMenu");
    GameObject* placed = Object::Instantiate(store, Vector3(3, 0, 0), kIdentityRotation, &canvas);
    EXPECT_EQ(placed->transform().parent(), &canvas);
    EXPECT_EQ(placed->transform().position(), Vector3(3, 0, 0));
    // With only a parent given, the template's own place counts as local: (10, 0, 0) plus (0, 1,
    // 0) is (10, 1, 0). The call above gives a world position, so the canvas's offset does not
    // shift it.
    EXPECT_EQ(Object::Instantiate(store, &canvas)->transform().position(), Vector3(10, 1, 0));

    LogCapture log;
    EXPECT_EQ(Resources::Instantiate("Menus/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("no template at 'Menus/Nope'"));

    Resources::Register("Menus/Inventory", [] { return GameObject::Create("Inventory"); });
    // Shares the letters "Menus" but not the slash, so it must stay out of the result. The paths
    // come back sorted, although StoreMenu was registered first.
    Resources::Register("MenusOld", [] { return GameObject::Create("Old"); });
    EXPECT_EQ(Resources::PathsUnder("Menus/"), (std::vector<std::string>{"Menus/Inventory", "Menus/StoreMenu"}));
}

}  // namespace
