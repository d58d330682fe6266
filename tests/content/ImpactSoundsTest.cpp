// The sounds of what the player's fight strikes, in a level: where a round struck scenery or a
// body, where a grenade went off, the player's own hits; from a pool that never grows the scene.
#include <algorithm>
#include <vector>

#include "content/ContentFixture.h"
#include "content/ImpactSounds.h"
#include "content/SoundTable.h"
#include "device/SoundNames.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/framework/ThrownGrenade.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/window/sound/VoiceMixer.h"
#include "platform/world/WorldLayers.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"

using engine::Vector3;

namespace {

class ImpactSoundsTest : public test::ContentFixture {
protected:
    ImpactSoundsTest() {
        LoadMission("DreamLand", 2);
        engine.RunFor(1.0);
        player = engine::GameObject::FindWithTag(engine::WorldTags::kPlayer)->GetComponent<FPSPlayer>();
        sounds = player->GetComponent<ImpactSounds>();
        unit = player->GetComponentInChildren<engine::WeaponInventory>()->CurrentUnit();
    }
    const engine::Transform& view() const { return engine::Camera::main()->transform(); }

    // A round of the player's weapon fired from the view toward `direction`; false if it struck nothing.
    bool ShootToward(Vector3 direction, int mask = engine::Physics::DefaultRaycastLayers) {
        const auto struck = engine::Physics::Raycast(view().position(), direction, 100.0f, mask,
                                                     engine::QueryTriggerInteraction::Ignore);
        const engine::ShotTrace trace{view().position(), struck ? struck->point : view().position() + direction,
                                      struck ? &*struck : nullptr};
        engine::FrameworkEvents::Get().shotFired.Invoke(*unit, trace);
        return struck.has_value();
    }
    // The ground a few metres to the view's left.
    Vector3 DownLeft() const { return -4.0f * view().right() + view().forward() - 1.6f * view().up(); }

    static long Plays(std::string_view clip) {
        const auto& started = engine::AudioSystem::Current().started();
        return std::count_if(started.begin(), started.end(),
                             [clip](const engine::AudioPlay& p) { return p.clip == clip; });
    }
    // The pool's source that plays `clip`, if one does.
    static const engine::AudioSource* Playing(const engine::SoundPool& pool, std::string_view clip) {
        for (const auto& source : pool.sources())
            if (source && source->isPlaying() && source->clip && source->clip->name() == clip) return source.Get();
        return nullptr;
    }

    FPSPlayer* player = nullptr;
    ImpactSounds* sounds = nullptr;
    engine::WeaponUnit* unit = nullptr;
};

TEST_F(ImpactSoundsTest, ARoundCracksWhereItStruckSceneryAndThudsOnABodyAndAMissIsSilent) {
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(ShootToward(DownLeft()));
    const engine::AudioSource* crack = Playing(sounds->impacts(), Sounds::BulletCrack);
    ASSERT_NE(crack, nullptr);
    EXPECT_FLOAT_EQ(crack->spatialBlend, 1.0f);
    EXPECT_LT(glm::dot(crack->transform().position() - view().position(), view().right()), -3.0f) << "to the left";

    engine::GameObject* body = engine::GameObject::Create("Chest");
    body->SetLayer(engine::WorldLayers::kCharacters);
    body->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f));
    body->transform().SetPosition(view().position() + 3.0f * view().forward());
    engine.Step(engine.frameSeconds());
    ASSERT_TRUE(ShootToward(view().forward()));
    const engine::AudioSource* thud = Playing(sounds->impacts(), Sounds::BodyThud);
    ASSERT_NE(thud, nullptr);
    EXPECT_LT(glm::distance(thud->transform().position(), body->transform().position()), 0.5f);

    const long before = Plays(Sounds::BulletCrack) + Plays(Sounds::BodyThud);
    EXPECT_FALSE(ShootToward(view().up()));
    EXPECT_EQ(Plays(Sounds::BulletCrack) + Plays(Sounds::BodyThud), before) << "a round into the sky";
}

// In the window's mix, a crack to the left of the view is louder on the left channel.
TEST_F(ImpactSoundsTest, ACrackToTheLeftIsLouderOnTheLeftChannel) {
    engine::SampleBank bank(48000);
    engine::VoiceMixer mixer;
    engine::AudioSystem::Current().SetBusVolume(engine::AudioBus::Music, 0.0f);
    ASSERT_TRUE(ShootToward(DownLeft()));
    std::vector<float> buffer(2 * 960);
    float left = 0.0f;
    float right = 0.0f;
    for (int i = 0; i < 4; ++i) {
        mixer.Sync(engine::AudioSystem::Current(), bank);
        mixer.Mix(buffer, 2);
        for (std::size_t s = 0; s + 1 < buffer.size(); s += 2) {
            left += buffer[s] * buffer[s];
            right += buffer[s + 1] * buffer[s + 1];
        }
    }
    EXPECT_GT(left, 0.0f);
    EXPECT_GT(left, 2.0f * right);
}

// However many rounds strike, the pool's few sources take them: the scene holds as many objects
// as before, no more than the pool sound at once, and a new crack takes the oldest one's source.
TEST_F(ImpactSoundsTest, TheImpactPoolIsBoundedAndGivesTheOldestSoundWay) {
    ASSERT_TRUE(ShootToward(DownLeft()));
    engine.Step(engine.frameSeconds());
    const std::size_t objects = engine.objectCount();
    std::vector<const engine::AudioSource*> firstRound;
    for (int round = 0; round < 200; ++round) {
        const float across = static_cast<float>(round % 7) - 3.0f;
        ASSERT_TRUE(ShootToward(across * view().right() + view().forward() - 1.6f * view().up()));
        if (round % 10 == 9) engine.Step(engine.frameSeconds());
    }
    EXPECT_EQ(engine.objectCount(), objects);
    const auto& pool = sounds->impacts().sources();
    EXPECT_EQ(pool.size(), ImpactSounds::kImpactVoices);
    const auto sounding = std::count_if(pool.begin(), pool.end(), [](const auto& s) { return s->isPlaying(); });
    EXPECT_LE(static_cast<std::size_t>(sounding), ImpactSounds::kImpactVoices);

    // Once they are quiet, a burst of rounds sounds on every source, and the one after it takes
    // the source of the burst's first.
    engine.RunFor(0.5);
    const auto across = [this](int round) {
        return (static_cast<float>(round) - 3.0f) * view().right() + view().forward() - 1.6f * view().up();
    };
    for (int round = 0; round < static_cast<int>(ImpactSounds::kImpactVoices); ++round)
        ASSERT_TRUE(ShootToward(across(round)));
    EXPECT_TRUE(std::all_of(pool.begin(), pool.end(), [](const auto& s) { return s->isPlaying(); }));
    std::vector<Vector3> places;
    for (const auto& source : pool) places.push_back(source->transform().position());
    const auto first = std::min_element(places.begin(), places.end(), [this](Vector3 a, Vector3 b) {
        return glm::dot(a, view().right()) < glm::dot(b, view().right());
    });
    ASSERT_TRUE(ShootToward(DownLeft() + 2.0f * view().forward()));
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const bool taken = pool[i]->transform().position() != places[i];
        EXPECT_EQ(taken, static_cast<std::ptrdiff_t>(i) == first - places.begin()) << "source " << i;
    }
}

// A grenade booms where it went off; the player's hits thud once each, centred, never stacked.
TEST_F(ImpactSoundsTest, AGrenadeBoomsWhereItWentOffAndEachHitOnThePlayerThudsOnce) {
    engine::Blast harmless;
    harmless.damage = 0.0f;
    const Vector3 far = view().position() + 20.0f * view().forward();
    engine::ThrownGrenade::Launch(far, Vector3(0.0f), 0.2f, harmless);
    engine.RunFor(0.3);
    const engine::AudioSource* boom = Playing(sounds->blasts(), Sounds::Explosion);
    ASSERT_NE(boom, nullptr);
    EXPECT_FLOAT_EQ(boom->spatialBlend, 1.0f);
    EXPECT_LT(glm::distance(Vector3(boom->transform().position().x, 0.0f, boom->transform().position().z),
                            Vector3(far.x, 0.0f, far.z)),
              0.5f);

    player->invulnerable = true;
    const long before = Plays(Sounds::PlayerHit);
    player->ApplyDamage(5.0f, nullptr, false);
    player->ApplyDamage(5.0f, nullptr, false);  // two hits in one frame: one thud
    engine.Step(engine.frameSeconds());
    engine.Step(engine.frameSeconds());
    player->ApplyDamage(5.0f, nullptr, false);
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(Plays(Sounds::PlayerHit) - before, 2);
    const auto& hits = sounds->playerHits().sources();
    ASSERT_EQ(hits.size(), 1u) << "a new thud cuts the last";
    EXPECT_FLOAT_EQ(hits.front()->spatialBlend, 0.0f);
}

}  // namespace
