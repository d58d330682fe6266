// What a person sees of a hit in the window: the pain flash reddens the view at once and has
// faded a second later, and an arrow beside the crosshair points the way the hit came from.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/world/DamageArray.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "window/WindowFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
constexpr int kArrowRadius = 100;  // window pixels from the centre at the reference size
// Points of the plain view, clear of the HUD's plates and of the arrows' ring.
constexpr int kViewPoints[][2] = {{420, 330}, {860, 330}, {640, 560}, {640, 180}};

class HudCuesWindowTest : public test::WindowFixture {
protected:
    HudCuesWindowTest() {
        settings.width = kViewWidth;
        settings.height = kViewHeight;
    }

    // The share of red in the colour at each view point.
    std::vector<float> RedShares(const std::vector<unsigned char>& picture) const {
        std::vector<float> shares;
        for (const auto& point : kViewPoints) {
            const Color seen = PixelAt(picture, point[0], point[1]);
            shares.push_back(seen.r / (seen.r + seen.g + seen.b + 1e-3f));
        }
        return shares;
    }

    // Strong red pixels (the arrow's) within `reach` of (x, y).
    int RedAround(const std::vector<unsigned char>& picture, int x, int y, int reach = 24) const {
        int count = 0;
        for (int row = y - reach; row < y + reach; ++row) {
            for (int column = x - reach; column < x + reach; ++column) {
                const Color seen = PixelAt(picture, column, row);
                count += seen.r > 0.7f && seen.g < 0.35f && seen.b < 0.35f;
            }
        }
        return count;
    }
};

TEST_F(HudCuesWindowTest, AHitFlashesTheViewRedAndPointsAnArrowTheWayItCameFrom) {
    Load("DreamLand", 2);  // no opening cutscene
    ASSERT_TRUE(SkipFadeIn()) << "the fade-in is over";
    engine::GameObject* object = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
    ASSERT_NE(object, nullptr);
    auto* player = object->GetComponent<FPSPlayer>();
    player->invulnerable = true;
    const std::vector<unsigned char> before = window->Capture();
    Save("hit-before", before);

    // An attacker to the player's right delivers a hit the way a soldier's shot does.
    const engine::Transform& view = player->LookControllerComponent->transform();
    engine::GameObject* attacker = engine::GameObject::Create("Attacker");
    attacker->transform().SetPosition(view.position() +
                                      glm::normalize(Vector3(view.right().x, 0.0f, view.right().z)) * 10.0f);
    const engine::DamageArray hit{5.0f, &attacker->transform(), false};
    object->SendMessage(engine::kApplyDamageArrayMessage, &hit);
    Frames(1);
    const float hitTime = engine::Time::time();
    const std::vector<unsigned char> flashed = window->Capture();
    Save("hit-flash", flashed);
    const std::vector<float> plain = RedShares(before);
    const std::vector<float> red = RedShares(flashed);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_GT(red[i], plain[i] + 0.15f) << "view point " << i << " reddens";
    }
    EXPECT_GT(RedAround(flashed, kViewWidth / 2 + kArrowRadius, kViewHeight / 2), 150) << "the arrow on the right";
    EXPECT_EQ(RedAround(flashed, kViewWidth / 2 - kArrowRadius, kViewHeight / 2), 0) << "none on the left";

    ASSERT_TRUE(FramesUntil([hitTime] { return engine::Time::time() > hitTime + 1.1f; }, 5.0));
    const std::vector<unsigned char> after = window->Capture();
    const std::vector<float> settled = RedShares(after);
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_NEAR(settled[i], plain[i], 0.03f) << "view point " << i;
    EXPECT_EQ(RedAround(after, kViewWidth / 2 + kArrowRadius, kViewHeight / 2), 0) << "the arrow has gone";
}

}  // namespace
