// The light of the 3D view: the sun's shadow on the ground, and the quality chosen on the
// settings screen, which changes what the view draws of the light at once.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/window/SceneRenderer.h"
#include "window/WindowFixture.h"

namespace {

using engine::Vector3;

constexpr float kAhead = 12.0f;      // metres from the eye to the ground the slab shades
constexpr float kSlabHeight = 3.0f;  // metres above that ground
constexpr float kBeside = 5.0f;      // metres aside: open ground, in the sun
constexpr int kPatch = 6;            // pixels either way averaged round a point

class SceneLightWindowTest : public test::WindowFixture {
protected:
    // Mission 1 under way, the view level along a heading clear of cover, and a slab hanging
    // in the sun's way above the ground ahead.
    void SetUpShade() {
        Load("DreamLand", 2);  // no opening cutscene
        ASSERT_TRUE(SkipFadeIn()) << "the fade-in is over";
        ASSERT_NE(engine::Camera::main(), nullptr);
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 30.0f) {
            yaw_ = yaw;
            const engine::Transform& view = Face();
            if (!engine::Physics::Raycast(view.position(), view.forward(), kAhead + kBeside + 2.0f)) break;
        }
        const engine::Transform& view = Face();
        const Vector3 flat = glm::normalize(Vector3(view.forward().x, 0.0f, view.forward().z));
        shaded_ = Vector3(view.position().x, 0.0f, view.position().z) + flat * kAhead;
        open_ = shaded_ + view.right() * kBeside;
        const Vector3 sun = engine::SceneRenderer::TowardSun();
        engine::GameObject* slab = engine::GameObject::Create("Test Slab");
        slab->transform().SetPosition(shaded_ + sun / sun.y * kSlabHeight);
        slab->transform().SetLocalScale(Vector3(3.0f, 0.2f, 3.0f));
        slab->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, engine::Color(0.5f, 0.45f, 0.4f));
    }

    // Turns the view to the test's heading, level (drawn, not stepped).
    engine::Transform& Face() const {
        engine::Transform& view = engine::Camera::main()->transform();
        view.SetRotation(engine::Rotation::Euler(0.0f, yaw_, 0.0f));
        return view;
    }

    // The world alone (the interface put away for the picture and brought back).
    std::vector<unsigned char> WorldPicture() {
        Face();
        const std::vector<engine::Canvas*> canvases = engine::GameObject::FindObjectsOfType<engine::Canvas>();
        for (engine::Canvas* canvas : canvases) canvas->gameObject().SetActive(false);
        std::vector<unsigned char> picture = window->Capture();
        for (engine::Canvas* canvas : canvases) canvas->gameObject().SetActive(true);
        return picture;
    }

    // How much darker the shaded ground is than the open ground: near 1 without a shadow (the
    // ground's own pattern aside), well below with one.
    float ShadeRatio(const std::vector<unsigned char>& picture) const {
        return Brightness(picture, shaded_) / Brightness(picture, open_);
    }

    // The mean brightness round the window point of `world`.
    float Brightness(const std::vector<unsigned char>& picture, Vector3 world) const {
        const Vector3 seen = engine::Camera::main()->WorldToViewportPoint(world);
        const int x = static_cast<int>(seen.x * static_cast<float>(settings.width));
        const int y = static_cast<int>((1.0f - seen.y) * static_cast<float>(settings.height));
        float sum = 0.0f;
        int count = 0;
        for (int row = y - kPatch; row <= y + kPatch; ++row) {
            for (int column = x - kPatch; column <= x + kPatch; ++column) {
                const engine::Color colour = PixelAt(picture, column, row);
                sum += colour.r + colour.g + colour.b;
                ++count;
            }
        }
        return sum / static_cast<float>(count);
    }

    // The sky's colour at the top of the view and just above the horizon differ: a gradient.
    bool SkyHasAGradient(const std::vector<unsigned char>& picture) const {
        const engine::Color top = PixelAt(picture, settings.width / 2, 2);
        const engine::Color low = PixelAt(picture, settings.width / 2, settings.height * 2 / 5);
        return !test::ColoursClose(top, low, 0.06f);
    }

    void ChooseQuality(const char* step) {
        Click(step);
        Frames(1);
    }

    float yaw_ = 0.0f;
    Vector3 shaded_{0.0f};
    Vector3 open_{0.0f};
};

// At the default quality the slab's shadow darkens the ground beneath it well below the open
// ground beside it, under a sky that deepens overhead. Turned down on the settings screen, as a
// player does from the pause screen: at Low the shadow is gone but the sky keeps its gradient;
// at Very Low the view is flat light under a plain sky.
TEST_F(SceneLightWindowTest, TheSunCastsShadowsUntilTheSettingsScreenTurnsTheQualityDown) {
    SetUpShade();
    const std::vector<unsigned char> medium = WorldPicture();
    Save("light-medium", medium);
    EXPECT_LT(ShadeRatio(medium), 0.7f);
    EXPECT_TRUE(SkyHasAGradient(medium));

    PushKey(SDL_SCANCODE_LALT, true);  // frees the mouse for the HUD's buttons
    Frames(1);
    Click("BtnPause");
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("BtnSettings") != nullptr; }, 1.0));
    Click("BtnSettings");
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("TabGraphics") != nullptr; }, 1.0));
    Click("TabGraphics");
    Frames(1);
    ChooseQuality("QualityDown");
    const std::vector<unsigned char> low = WorldPicture();
    Save("light-low", low);
    EXPECT_GT(ShadeRatio(low), 0.85f) << "no shadows at Low";
    EXPECT_TRUE(SkyHasAGradient(low));

    ChooseQuality("QualityDown");
    const std::vector<unsigned char> veryLow = WorldPicture();
    Save("light-very-low", veryLow);
    EXPECT_GT(ShadeRatio(veryLow), 0.85f) << "no shadows at Very Low (its faint checker may differ between the two)";
    EXPECT_FALSE(SkyHasAGradient(veryLow));
}

}  // namespace
