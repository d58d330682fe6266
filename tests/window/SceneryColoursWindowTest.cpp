#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/AutoplayLevelStart.h"
#include "content/FriendlySoldier.h"
#include "content/SoldierTemplate.h"
#include "content/TacticalSquad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/kits/SoldierFigure.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/world/WorldLayers.h"
#include "profile/ModeTable.h"
#include "window/UniformPixels.h"
#include "window/WindowFixture.h"

namespace {

using engine::Color;

struct WornColour {
    const char* wearer;
    Color colour;
};

// The colours that tell soldiers apart from the place they fight in. (The tactical squads' tan
// vest is an earth tone, as the scenery's are: it sits on the black uniform that tells them apart.)
constexpr WornColour kWorn[] = {
    {"the soldiers' uniform", SoldierTemplate::kLook.uniform},
    {"the tactical squads' uniform", TacticalSquad::kLook.uniform},
    {"the friendly soldier's uniform", FriendlySoldier::kLook.uniform},
};

class SceneryColoursWindowTest : public test::WindowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // The gameplay map of GetParam() as a player starts it, without its opening cutscene.
    void LoadMap() {
        const std::string& scene = GetParam();
        if (scene == "Survival") AutoplayLevelStart::PrepareSurvival();
        for (const MissionMode& mode : ModeTable::kModes) {
            if (mode.scene == scene) AutoplayLevelStart::Prepare(mode.number, 2);
        }
        engine::SceneManager::LoadScene(scene);
        Frames(2);
    }
};

// Under the sun, in shade and in the fog, at every heading, level and looking down at the
// ground, no pixel of the map is in a soldier's colours: they single a soldier out only while
// nothing else wears them.
TEST_P(SceneryColoursWindowTest, NoViewOfTheMapShowsASoldiersColours) {
    LoadMap();
    ASSERT_TRUE(SkipFadeIn()) << "the fade-in is over";
    ASSERT_NE(engine::Camera::main(), nullptr);
    for (engine::SoldierFigure* figure : engine::GameObject::FindObjectsOfType<engine::SoldierFigure>())
        figure->gameObject().SetActive(false);  // the map's soldiers, friendly or not
    for (engine::Canvas* canvas : engine::GameObject::FindObjectsOfType<engine::Canvas>())
        canvas->gameObject().SetActive(false);  // the world alone, without the interface over it
    // Nor the player's own weapon: what is held is no part of the map.
    engine::Camera::main()->cullingMask &= ~engine::LayerMask::Of({engine::WorldLayers::kPlayerWeapons});
    engine::Transform& view = engine::Camera::main()->transform();
    for (float pitch : {0.0f, 25.0f}) {
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
            view.SetRotation(engine::Rotation::Euler(pitch, yaw, 0.0f));  // drawn, not stepped
            const std::vector<unsigned char> picture = window->Capture();
            ASSERT_GT(DistinctColours(picture), 50) << "the 3D view is missing";
            for (const WornColour& worn : kWorn) {
                EXPECT_EQ(test::CountUniform(picture, settings.width, settings.height, worn.colour), 0)
                    << worn.wearer << " at heading " << yaw << ", pitch " << pitch;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMap, SceneryColoursWindowTest,
                         ::testing::Values("DreamLand", "TheArena", "Underpass", "ScifiHanger", "MetalEnvo",
                                           "Survival"));

}  // namespace
