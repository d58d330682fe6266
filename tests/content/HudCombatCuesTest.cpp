// The HUD's cues of the fight in a real mission level: the arrow toward a soldier that hit the
// player, the kill feed, the minimap's pins and the bullet-time cue.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/SpawnManagerLevels.h"
#include "content/ContentFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/LookController.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/input/InputSystem.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/kits/TacticalHealth.h"
#include "platform/kits/TacticalHitBox.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/DamageHit.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcBrain.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"
#include "platform/world/WorldTags.h"
#include "player/FPSPlayer.h"
#include "screens/BulletTimeCue.h"
#include "screens/DamageIndicator.h"
#include "screens/KillFeed.h"
#include "screens/MinimapView.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265f;

class HudCombatCuesTest : public test::ContentFixture {
protected:
    void SetUp() override {
        LoadMission("DreamLand", 2);  // no opening cutscene
        player = GameObject::FindWithTag(engine::WorldTags::kPlayer)->GetComponent<FPSPlayer>();
        ASSERT_NE(player, nullptr);
        player->invulnerable = true;
    }

    template <typename T>
    static T& Cue() {
        T* cue = GameObject::FindObjectOfType<T>();
        EXPECT_NE(cue, nullptr);
        return *cue;
    }

    // A soldier of the level's own kind, standing `ahead` metres in front of the player's view.
    GameObject& SoldierAhead(float ahead, float across = 0.0f) {
        const engine::Transform& view = player->LookControllerComponent->transform();
        Vector3 forward = view.forward();
        forward.y = 0.0f;
        const Vector3 right = glm::normalize(glm::cross(Vector3(0, 1, 0), forward));
        const Vector3 at = view.position() + glm::normalize(forward) * ahead + right * across;
        GameObject* soldier = engine::Object::Instantiate(SpawnManagerLevels::Instance->ai, Vector3(at.x, 0.0f, at.z),
                                                          engine::kIdentityRotation);
        engine.Step(engine.frameSeconds());
        return *soldier;
    }

    static engine::HitZone& Zone(GameObject& soldier, bool head) {
        for (engine::HitZone* zone : soldier.GetComponentsInChildren<engine::HitZone>(true))
            if (zone->IsHead() == head) return *zone;
        ADD_FAILURE() << "no such zone";
        return *soldier.GetComponentInChildren<engine::HitZone>(true);
    }

    // The angle, clockwise from the view's heading, at which `point` lies on the ground.
    float BearingOf(Vector3 point) const {
        const engine::Transform& view = player->LookControllerComponent->transform();
        const Vector3 local = glm::inverse(view.rotation()) * (point - view.position());
        return std::atan2(local.x, local.z);
    }

    static std::vector<const engine::Image*> Shown(const DamageIndicator& indicator) {
        std::vector<const engine::Image*> shown;
        for (const auto& arrow : indicator.arrows)
            if (arrow->isActiveAndEnabled()) shown.push_back(arrow.Get());
        return shown;
    }

    static int PinsFor(const MinimapView& map, const GameObject& object) {
        int pins = 0;
        for (std::size_t i = 0; i < map.pins.size(); ++i) {
            const engine::MinimapMarker* marker = map.markerOf(i);
            pins += marker != nullptr && &marker->gameObject() == &object && map.pins[i]->isActiveAndEnabled();
        }
        return pins;
    }

    FPSPlayer* player = nullptr;
};

// A soldier's shot that hits the player shows an arrow toward that soldier, which turns as the
// player turns and is gone a second after the hit.
TEST_F(HudCombatCuesTest, ASoldiersHitPointsAnArrowTowardItThatTurnsWithThePlayerAndFades) {
    const DamageIndicator& indicator = Cue<DamageIndicator>();
    engine::NpcBrain* shooter = nullptr;
    engine::WorldEvents::Get().soldierFired.AddListener([&shooter](engine::NpcBrain& brain, bool hit) {
        if (hit) shooter = &brain;
    });
    const float before = player->timeLastDamaged;
    ASSERT_TRUE(engine.RunUntil([&] { return player->timeLastDamaged != before && shooter != nullptr; }, 120.0))
        << "no soldier hit the player";
    const Vector3 from = shooter->transform().position();
    engine.Step(engine.frameSeconds());
    std::vector<const engine::Image*> shown = Shown(indicator);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(std::remainder(shown[0]->angle - BearingOf(from), 2.0f * kPi), 0.0f, 0.05f);
    EXPECT_GT(shown[0]->color.a, 0.5f);

    // The soldiers hold their fire; the player turns a quarter to the right, and the arrow
    // swings a quarter to the left.
    for (engine::NpcBrain* brain : GameObject::FindObjectsOfType<engine::NpcBrain>())
        brain->gameObject().SetActive(false);
    const float angle = shown[0]->angle;
    player->LookControllerComponent->yaw += 90.0f;
    engine.Step(engine.frameSeconds());
    shown = Shown(indicator);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(std::remainder(shown[0]->angle - (angle - kPi / 2.0f), 2.0f * kPi), 0.0f, 0.05f);

    engine.RunUntil([&] { return engine::Time::time() > player->timeLastDamaged + 0.5f; }, 5.0);
    ASSERT_EQ(Shown(indicator).size(), 1u);
    EXPECT_LT(Shown(indicator)[0]->color.a, 0.6f) << "fading";
    engine.RunUntil([&] { return engine::Time::time() > player->timeLastDamaged + DamageIndicator::kShowSeconds; },
                    5.0);
    engine.Step(engine.frameSeconds());
    EXPECT_TRUE(Shown(indicator).empty());
}

// Each kill adds a line that says how the soldier died; the feed keeps its last four and each
// line goes a few seconds after its kill.
TEST_F(HudCombatCuesTest, EveryKillAddsALineSayingHowAndTheFeedKeepsTheLastFour) {
    const KillFeed& feed = Cue<KillFeed>();
    EXPECT_EQ(feed.newest(), nullptr);
    const std::string weapon = player->WeaponUnitComponent()->gameObject().name();
    struct Kill {
        bool head;
        bool byPlayer;
        bool byExplosion;
        std::string line;
    };
    const std::vector<Kill> kills{
        {true, true, false, "Soldier - Headshot"}, {false, true, false, "Soldier - " + weapon},
        {true, true, true, "Soldier - Grenade"},   {false, false, true, "Soldier - Blast"},
        {false, false, false, "Soldier - Ally"},   {true, true, false, "Soldier - Headshot"},
    };
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.line);
        GameObject& soldier = SoldierAhead(8.0f);
        engine::DamageHit hit{1000.0f,       Vector3(0, 0, 1), player->transform().position(), &player->transform(),
                              kill.byPlayer, kill.byExplosion};
        Zone(soldier, kill.head).TakeDamage(hit);
        engine.Step(engine.frameSeconds());
        ASSERT_NE(feed.newest(), nullptr);
        EXPECT_EQ(feed.newest()->text, kill.line);
        EXPECT_TRUE(feed.newest()->isActiveAndEnabled());
    }
    const auto shownLines = [&feed] {
        return std::count_if(feed.lines.begin(), feed.lines.end(),
                             [](const auto& line) { return line->isActiveAndEnabled(); });
    };
    EXPECT_EQ(shownLines(), KillFeed::kLines);
    const float last = engine::Time::time();  // game time: a headshot may have slowed it
    engine.RunUntil([last] { return engine::Time::time() > last + KillFeed::kLineSeconds; }, 30.0);
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(shownLines(), 0);
}

// The minimap pins the soldiers in range, each once, and drops one the moment it dies; the
// player's own arrow sits at the centre, and a soldier beyond the rim is not pinned.
TEST_F(HudCombatCuesTest, TheMinimapPinsTheSoldiersInRangeAndDropsADeadOne) {
    const MinimapView& map = Cue<MinimapView>();
    GameObject& near = SoldierAhead(10.0f, -5.0f);
    GameObject& far = SoldierAhead(map.range + 5.0f);
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(PinsFor(map, near), 1);
    EXPECT_EQ(PinsFor(map, far), 0);
    bool arrowAtCentre = false;
    for (std::size_t i = 0; i < map.pins.size(); ++i) {
        const engine::MinimapMarker* marker = map.markerOf(i);
        if (marker == nullptr || marker->icon != "arrow") continue;
        const auto* rect = map.pins[i]->GetComponent<engine::RectTransform>();
        arrowAtCentre = glm::length(rect->anchoredPosition) < 1.0f && std::abs(map.pins[i]->angle) < 0.01f;
    }
    EXPECT_TRUE(arrowAtCentre) << "the player's heading-up arrow";
    // Ahead and to the left: above the centre, left of it.
    for (std::size_t i = 0; i < map.pins.size(); ++i) {
        const engine::MinimapMarker* marker = map.markerOf(i);
        if (marker == nullptr || &marker->gameObject() != &near) continue;
        const engine::Vector2 at = map.pins[i]->GetComponent<engine::RectTransform>()->anchoredPosition;
        EXPECT_NEAR(at.y, 10.0f * map.radius / map.range, 0.5f);
        EXPECT_NEAR(at.x, -5.0f * map.radius / map.range, 0.5f);
    }

    Zone(near, false)
        .TakeDamage(engine::DamageHit{1000.0f, Vector3(0, 0, 1), player->transform().position(), &player->transform(),
                                      true, false});
    engine.Step(engine.frameSeconds());
    ASSERT_TRUE(near.GetComponent<engine::NpcHealth>()->dead);
    EXPECT_EQ(PinsFor(map, near), 0);
}

// A tactical squad's members carry markers too: pinned while they live, off the map once dead,
// and their deaths reach the kill feed.
TEST_F(HudCombatCuesTest, ATacticalSquadMemberIsPinnedUntilItDiesAndItsDeathReachesTheFeed) {
    LoadMission("TheArena", 4);  // a level with a squad
    player = GameObject::FindWithTag(engine::WorldTags::kPlayer)->GetComponent<FPSPlayer>();
    const auto squad = GameObject::FindObjectsOfType<engine::TacticalHealth>();
    ASSERT_FALSE(squad.empty());
    GameObject& member = squad.front()->gameObject();
    const MinimapView& map = Cue<MinimapView>();
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(PinsFor(map, member), 1);
    member.transform().Find("Head")->gameObject().GetComponent<engine::TacticalHitBox>()->ApplyDamage(1000.0f);
    engine.Step(engine.frameSeconds());
    EXPECT_EQ(PinsFor(map, member), 0);
    ASSERT_NE(Cue<KillFeed>().newest(), nullptr);
    EXPECT_EQ(Cue<KillFeed>().newest()->text, "Squad soldier - Down");
}

// The bullet-time cue shows exactly while bullet time runs: from its key, and from a routine
// such as a headshot starts, until it ends.
TEST_F(HudCombatCuesTest, TheBulletTimeCueShowsExactlyWhileBulletTimeRuns) {
    const BulletTimeCue& cue = Cue<BulletTimeCue>();
    const auto agrees = [&] { return cue.cue->activeInHierarchy() == player->bulletTimeActive; };
    EXPECT_FALSE(cue.cue->activeInHierarchy());
    engine::InputSystem::Current().TapAction(engine::InputAction::BulletTime);
    engine.Step(engine.frameSeconds());
    ASSERT_TRUE(player->bulletTimeActive);
    EXPECT_TRUE(agrees());
    engine.Step(engine.frameSeconds());  // the key comes up
    engine::InputSystem::Current().TapAction(engine::InputAction::BulletTime);
    engine.Step(engine.frameSeconds());
    ASSERT_FALSE(player->bulletTimeActive);
    EXPECT_TRUE(agrees());

    player->StartCoroutine(player->ActivateBulletTime(1.0f), "ActivateBulletTime");
    bool shown = false;
    for (int frame = 0; frame < 300; ++frame) {
        engine.Step(engine.frameSeconds());
        ASSERT_TRUE(agrees()) << "frame " << frame;
        shown |= cue.cue->activeInHierarchy();
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(player->bulletTimeActive);
}

}  // namespace
