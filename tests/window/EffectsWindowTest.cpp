// What a person sees of shots, blasts and pickups in the window: a tracer after a shot, a blast
// that lights up the view, and pickup flashes that are over within a second even in bullet time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/Coins_pickup.h"
#include "combat/ExplosiveOnContact.h"
#include "content/SoldierTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rotation.h"
#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/framework/ThrownGrenade.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Camera.h"
#include "platform/scene/WorldEffects.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "profile/ProfileKeys.h"
#include "window/WindowFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Picture = std::vector<unsigned char>;

class EffectsWindowTest : public test::WindowFixture {
protected:
    EffectsWindowTest() {
        settings.width = 1280;
        settings.height = 720;
    }

    void StoreProfile() override {
        engine::Prefs().SetInt(Keys::TotalGrenades, 2);
        engine::Prefs().SetInt(Keys::TotalMedkits, 1);
    }

    // The level as a player finds it once its opening fade is over, looking `pitch` degrees down.
    void OpenLevel(float pitch = 0.0f) {
        Load("DreamLand", 2);  // no opening cutscene
        ASSERT_TRUE(SkipFadeIn()) << "the fade-in is over";
        engine::GameObject::FindObjectOfType<engine::LookController>()->pitch = pitch;
        Frames(2);
    }

    void TapKey(SDL_Scancode key) {
        PushKey(key, true);
        Frames(1);
        PushKey(key, false);
    }

    // Where `point` shows in the window, in pixels from the top left.
    Vector2 OnScreen(Vector3 point) const {
        const Vector3 seen = engine::Camera::main()->WorldToViewportPoint(point);
        return {seen.x * static_cast<float>(settings.width), (1.0f - seen.y) * static_cast<float>(settings.height)};
    }

    // 0..1: the mean of red, green and blue at a pixel.
    float Brightness(const Picture& picture, int x, int y) const {
        x = std::clamp(x, 0, settings.width - 1);
        y = std::clamp(y, 0, settings.height - 1);
        const std::size_t at =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(settings.width) + static_cast<std::size_t>(x)) * 4;
        return (picture[at] + picture[at + 1] + picture[at + 2]) / (3.0f * 255.0f);
    }

    // How many of 20 points along the stretch of the shot from `first` to `last` (shares of its
    // length from `from`) show at least 0.2 brighter than in `before`, within 2 pixels.
    int LitAlong(const Picture& picture, const Picture& before, Vector3 from, Vector3 to, float first,
                 float last) const {
        int lit = 0;
        constexpr int kSamples = 20;
        for (int i = 0; i < kSamples; ++i) {
            const Vector2 at =
                OnScreen(from + (to - from) * (first + (last - first) * static_cast<float>(i) / kSamples));
            float gain = 0.0f;
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const int x = static_cast<int>(at.x) + dx;
                    const int y = static_cast<int>(at.y) + dy;
                    gain = std::max(gain, Brightness(picture, x, y) - Brightness(before, x, y));
                }
            }
            if (gain > 0.2f) ++lit;
        }
        return lit;
    }

    // The newest tracer still drawn.
    static engine::WorldEffects::Tracer NewestTracer() {
        engine::WorldEffects::Tracer newest;
        engine::WorldEffects::Get().tracers().ForEachLive(
            engine::Time::timeAsDouble(),
            [&newest](const engine::WorldEffects::Tracer& shot, float) { newest = shot; });
        return newest;
    }

    // The mean brightness within `reach` pixels of `centre`.
    float MeanBrightness(const Picture& picture, Vector2 centre, int reach) const {
        float sum = 0.0f;
        int count = 0;
        for (int y = static_cast<int>(centre.y) - reach; y <= static_cast<int>(centre.y) + reach; y += 2) {
            for (int x = static_cast<int>(centre.x) - reach; x <= static_cast<int>(centre.x) + reach; x += 2) {
                sum += Brightness(picture, x, y);
                ++count;
            }
        }
        return sum / static_cast<float>(count);
    }

    // The mean difference of two pictures over red, green and blue, 0..1, in the middle of the
    // view between the HUD's top row and the crosshair, which only the world and full-screen
    // effects reach.
    float Difference(const Picture& a, const Picture& b) const {
        double sum = 0.0;
        int count = 0;
        for (int y = settings.height / 6; y < settings.height * 4 / 9; ++y) {
            for (int x = settings.width / 4; x < settings.width * 3 / 4; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(settings.width) +
                                        static_cast<std::size_t>(x)) *
                                       4;
                for (std::size_t c = 0; c < 3; ++c)
                    sum += std::abs(static_cast<int>(a[at + c]) - static_cast<int>(b[at + c]));
                count += 3;
            }
        }
        return static_cast<float>(sum / (count * 255.0));
    }
};

// A round of the rifle draws a bright streak from the weapon towards the crosshair in the very
// next frame, and it is gone a tenth of a second later.
TEST_F(EffectsWindowTest, ATracerShowsInTheFrameAfterAShotAndGoesSoon) {
    if (IsSkipped()) return;
    OpenLevel();
    const Picture before = window->Capture();
    const engine::WorldEffects& effects = engine::WorldEffects::Get();
    PushButton(640, 220, true);  // on the view, away from every button
    ASSERT_TRUE(FramesUntil([&effects] { return effects.tracers().size() > 0; }, 1.0)) << "the rifle fired";
    PushButton(640, 220, false);
    const engine::WorldEffects::Tracer tracer = NewestTracer();
    const Picture after = window->Capture();
    Save("tracer", after);
    // Along the streak, short of the crosshair at its far end.
    EXPECT_GE(LitAlong(after, before, tracer.from, tracer.to, 0.01f, 0.3f), 16);
    Frames(6);
    PushButton(640, 220, false);
    EXPECT_EQ(effects.tracers().LiveCount(engine::Time::timeAsDouble()), 0u);
}

// A soldier's shot at the player draws a streak from its gun in the frame after it fired.
TEST_F(EffectsWindowTest, ASoldiersShotShowsAsAStreakFromItsGun) {
    if (IsSkipped()) return;
    OpenLevel();
    engine::GameObject* player = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
    // The player does not fire back: auto-shoot's own tracers would be the newest.
    engine::WeaponUnit* held = player->GetComponentInChildren<engine::WeaponInventory>()->CurrentUnit();
    held->bulletsLeft = 0;
    held->ammo = 0;
    const engine::Transform& view = engine::Camera::main()->transform();
    const Vector3 feet = view.position() + view.forward() * 10.0f + view.right() * 2.0f - Vector3(0.0f, 1.6f, 0.0f);
    const auto toward = engine::Rotation::LookRotation(Vector3(-view.forward().x, 0.0f, -view.forward().z));
    engine::GameObject* soldier = engine::GameObject::Instantiate(SoldierTemplate::Make(), feet, toward);
    // Its rounds strike and deal nothing: a hit's damage would kick the view between the two frames.
    soldier->GetComponentInChildren<engine::NpcBrain>()->damage = 0.0f;
    // And the red overlay every hit flashes would tint the frame the streak is sought in.
    player->GetComponent<FPSPlayer>()->painFlashObj = nullptr;
    Frames(2);
    Picture before = window->Capture();
    const engine::WorldEffects& effects = engine::WorldEffects::Get();
    const std::size_t fired = effects.tracers().size();
    for (int frame = 0; frame < 600 && effects.tracers().size() == fired; ++frame) {
        before = window->Capture();
        Frames(1);
    }
    ASSERT_GT(effects.tracers().size(), fired) << "the soldier fired";
    const engine::WorldEffects::Tracer shot = NewestTracer();
    const Picture after = window->Capture();
    Save("soldier-tracer", after);
    EXPECT_GE(LitAlong(after, before, shot.from, shot.to, 0.05f, 0.5f), 14);
}

// A thrown grenade flies as a small ball; the frame of its blast is much brighter around it than
// the frame before, and smoke still hangs there a second later.
TEST_F(EffectsWindowTest, AGrenadesBlastFrameIsBrighterThanTheFrameBefore) {
    if (IsSkipped()) return;
    OpenLevel(-12.0f);  // a little up, for a longer throw
    TapKey(SDL_SCANCODE_G);
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::FindObjectOfType<engine::ThrownGrenade>(); }, 2.0))
        << "the grenade left the hand";
    Frames(10);
    Save("grenade-in-flight", window->Capture());
    Picture before;
    while (engine::GameObject::FindObjectOfType<engine::ThrownGrenade>() != nullptr) {
        before = window->Capture();
        Frames(1);
        ASSERT_LT(engine::Time::time(), 12.0f) << "the fuse burns down";
    }
    const Picture blast = window->Capture();
    Save("blast-flash", blast);
    Vector3 centre(0.0f);
    engine::WorldEffects::Get().blasts().ForEachLive(
        engine::Time::timeAsDouble(),
        [&centre](const engine::WorldEffects::BlastCloud& cloud, float) { centre = cloud.centre; });
    const Vector2 seen = OnScreen(centre + Vector3(0.0f, 1.0f, 0.0f));
    const float was = MeanBrightness(before, seen, 60);
    const float is = MeanBrightness(blast, seen, 60);
    EXPECT_GT(is, was + 0.2f) << "around (" << seen.x << ", " << seen.y << ")";
    EXPECT_GT(MeanBrightness(blast, Vector2(640.0f, 360.0f), 640), MeanBrightness(before, Vector2(640.0f, 360.0f), 640))
        << "the whole view";
    Frames(18);
    Save("blast-fireball", window->Capture());
    Frames(60);
    Save("blast-smoke", window->Capture());
}

// A barrel shot until it blows goes from the view: where it stood, a fireball, then smoke, and
// two seconds later nothing of the barrel's red.
TEST_F(EffectsWindowTest, AShotBarrelBlowsUpAndIsGone) {
    if (IsSkipped()) return;
    OpenLevel();
    auto* barrel = engine::GameObject::FindObjectOfType<ExplosiveOnContact>();
    ASSERT_NE(barrel, nullptr) << "the level holds a barrel";
    const Vector3 where = barrel->transform().position();
    // The player steps up to 8 m of it, on the way it came.
    engine::GameObject* player = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
    Vector3 back = player->transform().position() - where;
    back.y = 0.0f;
    const Vector3 stand = where + glm::normalize(back) * 8.0f;
    player->GetComponent<engine::Rigidbody>()->SetPosition(Vector3(stand.x, player->transform().position().y, stand.z));
    Frames(2);
    auto* look = engine::GameObject::FindObjectOfType<engine::LookController>();
    const Vector3 toward = where - engine::Camera::main()->transform().position();
    const Vector3 facing = player->transform().forward();  // the look turns from the body's heading
    look->yaw = glm::degrees(std::atan2(toward.x, toward.z) - std::atan2(facing.x, facing.z));
    look->pitch = glm::degrees(std::atan2(-toward.y, std::hypot(toward.x, toward.z)));
    Frames(2);
    const auto red = [&](const Picture& picture) {
        const Vector2 at = OnScreen(where);
        int count = 0;
        for (int y = static_cast<int>(at.y) - 40; y <= static_cast<int>(at.y) + 40; ++y) {
            for (int x = static_cast<int>(at.x) - 40; x <= static_cast<int>(at.x) + 40; ++x) {
                const engine::Color seen = PixelAt(picture, std::clamp(x, 0, 1279), std::clamp(y, 0, 719));
                if (seen.r > 0.2f && seen.r > 2.5f * seen.g && seen.r > 2.5f * seen.b) ++count;
            }
        }
        return count;
    };
    const Picture standing = window->Capture();
    Save("barrel-standing", standing);
    ASSERT_GT(red(standing), 20) << "the barrel is in view";
    const engine::Ref<ExplosiveOnContact> target(barrel);
    PushButton(640, 220, true);
    ASSERT_TRUE(FramesUntil([&target] { return !target; }, 10.0)) << "the barrel blew";
    PushButton(640, 220, false);
    Save("barrel-blast", window->Capture());
    Frames(30);
    Save("barrel-half-a-second-on", window->Capture());
    Frames(90);
    const Picture after = window->Capture();
    Save("barrel-gone", after);
    EXPECT_EQ(red(after), 0);
}

// A coin taken and a medkit used in bullet time flash the screen, and a second later the view is
// as it was before: a person sees each effect end within a second.
TEST_F(EffectsWindowTest, TheCoinAndMedkitEffectsAreGoneWithinASecondEvenInBulletTime) {
    if (IsSkipped()) return;
    OpenLevel();
    TapKey(SDL_SCANCODE_B);
    ASSERT_TRUE(FramesUntil([] { return engine::Time::timeScale() < 0.4f; }, 2.0)) << "bullet time";
    Frames(90);  // the view has drained of colour as bullet time does
    Coins_pickup* coin = nullptr;
    for (Coins_pickup* each : engine::GameObject::FindObjectsOfType<Coins_pickup>()) {
        if (!coin && each->coins) coin = each;
    }
    ASSERT_NE(coin, nullptr);
    const Picture view = window->Capture();
    // The coin comes to the player's feet, out of the view.
    const engine::GameObject* player = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer);
    coin->transform().SetPosition(player->transform().position());
    const engine::Ref<Coins_pickup> taken(coin);

    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<bool()> started;
    };
    const Case cases[] = {
        {"coin", [] {}, [&taken] { return !taken || taken->taken(); }},
        {"medkit", [this] { TapKey(SDL_SCANCODE_H); },
         [] { return engine::Prefs().GetInt(Keys::TotalMedkits, 1) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        ASSERT_TRUE(FramesUntil(c.started, 1.0));
        Frames(6);
        const Picture flash = window->Capture();
        EXPECT_GT(Difference(flash, view), 0.03f) << "the flash shows";
        Frames(54);  // a second after the pickup
        const Picture later = window->Capture();
        Save(std::string("pickup-") + c.name + "-after-1s", later);
        EXPECT_LT(Difference(later, view), 0.01f) << "the flash is over";
    }
}

}  // namespace
