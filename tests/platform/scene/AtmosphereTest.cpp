#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/scene/Atmosphere.h"

using namespace engine;

namespace {

bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A scene's builder sets its sky; it holds while the scene is loaded, again when it is
// reloaded, and a scene built without one is drawn under the default sky, not the last scene's.
TEST(Atmosphere, TheSkyIsTheLoadedScenesOwnOrTheDefault) {
    Engine engine;
    const Sky dusk{Color(0.3f, 0.3f, 0.5f), Color(0.9f, 0.6f, 0.4f), Color(1.0f, 0.8f, 0.6f)};
    SceneManager::Register("Desert", [&dusk] { Atmosphere::Current().Set(dusk); });
    SceneManager::Register("Menu", [] {});

    SceneManager::LoadScene("Desert");
    engine.Step(0.1);
    EXPECT_TRUE(SameColour(Atmosphere::Current().sky().horizon, dusk.horizon));
    engine.Step(0.1);
    EXPECT_TRUE(SameColour(Atmosphere::Current().sky().horizon, dusk.horizon)) << "frames keep it";

    SceneManager::LoadScene("Menu");
    engine.Step(0.1);
    EXPECT_TRUE(SameColour(Atmosphere::Current().sky().horizon, Sky{}.horizon));

    SceneManager::LoadScene("Desert");
    engine.Step(0.1);
    SceneManager::LoadScene("Desert");
    engine.Step(0.1);
    EXPECT_TRUE(SameColour(Atmosphere::Current().sky().zenith, dusk.zenith)) << "a reload sets it again";
}

}  // namespace
