#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "content/FriendlySoldier.h"
#include "content/SoldierTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/kits/SoldierFigure.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "profile/Constants.h"
#include "window/UniformPixels.h"
#include "window/WindowFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr float kRange = 40.0f;
// At 40 m a man-sized figure spans about 28 x 7 pixels of a 1280x720 view at a field of view of
// 60 degrees, some of them face, boots and gun: this many in its uniform single it out from the
// cover around it (the figure measured 129 when written).
constexpr int kLeastPixelsAtRange = 100;

class SoldierLookWindowTest : public test::WindowFixture {
protected:
    SoldierLookWindowTest() {
        settings.width = 1280;
        settings.height = 720;
    }

    // The pixels in `uniform` within `reach` pixels of (x, y); the whole picture without a reach.
    int CountUniform(const std::vector<unsigned char>& picture, Color uniform, int x = 0, int y = 0,
                     int reach = 1 << 20) const {
        return test::CountUniform(picture, settings.width, settings.height, uniform, x, y, reach);
    }

    // Turns the view to the heading of `yawDegrees`, level.
    static engine::Transform& Face(float yawDegrees) {
        engine::Transform& view = engine::Camera::main()->transform();
        view.SetRotation(engine::Rotation::Euler(0.0f, yawDegrees, 0.0f));  // drawn, not stepped
        return view;
    }
};

// Before the first soldier comes, with the friendly one put away, no view of the level shows the soldiers' uniforms;
// then a soldier standing 40 m ahead on a clear line covers enough pixels in its uniform to be seen.
TEST_F(SoldierLookWindowTest, ASoldierFortyMetresAwayStandsOutInAUniformNothingElseWears) {
    Load("DreamLand", 2);  // no opening cutscene
    ASSERT_TRUE(SkipFadeIn()) << "the fade-in is over";
    ASSERT_NE(engine::Camera::main(), nullptr);
    ASSERT_EQ(Constants.enemiesSpawned, 0) << "too late for a bare level";
    for (engine::SoldierFigure* figure : engine::GameObject::FindObjectsOfType<engine::SoldierFigure>())
        figure->gameObject().SetActive(false);  // the level's friendly soldier
    float clearYaw = -1.0f;
    for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
        engine::Transform& view = Face(yaw);
        const std::vector<unsigned char> bare = window->Capture();
        ASSERT_GT(DistinctColours(bare), 50) << "the 3D view is missing";
        EXPECT_EQ(CountUniform(bare, SoldierTemplate::kLook.uniform), 0) << "heading " << yaw;
        EXPECT_EQ(CountUniform(bare, FriendlySoldier::kLook.uniform), 0) << "heading " << yaw;
        if (clearYaw < 0.0f && !engine::Physics::Raycast(view.position(), view.forward(), kRange + 2.0f))
            clearYaw = yaw;
    }
    ASSERT_GE(clearYaw, 0.0f) << "no heading with a clear line of 40 m";

    engine::Transform& view = Face(clearYaw);
    const Vector3 eye = view.position();
    // A little aside of the crosshair, which would hide part of it.
    const Vector3 feet = eye + view.forward() * kRange + view.right() * 3.0f - Vector3(0.0f, 1.6f, 0.0f);
    const auto toward = engine::Rotation::LookRotation(Vector3(-view.forward().x, 0.0f, -view.forward().z));
    engine::GameObject::Instantiate(SoldierTemplate::Make(), feet, toward);
    const Vector3 seen = engine::Camera::main()->WorldToViewportPoint(feet + Vector3(0.0f, 0.9f, 0.0f));
    const std::vector<unsigned char> picture = window->Capture();
    Save("soldier-at-40m", picture);
    const int pixels = CountUniform(picture, SoldierTemplate::kLook.uniform, static_cast<int>(seen.x * 1280.0f),
                                    static_cast<int>((1.0f - seen.y) * 720.0f), 60);
    RecordProperty("uniformPixelsAt40m", pixels);
    std::printf("a soldier at 40 m covers %d pixels of its uniform at 1280x720\n", pixels);
    EXPECT_GE(pixels, kLeastPixelsAtRange);
}

}  // namespace
