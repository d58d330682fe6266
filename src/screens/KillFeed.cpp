/*
 * Turns death events into lines of a fixed pool and redraws that pool each frame. A death handler
 * takes a slot through Add, which stamps it with game time and writes its text; LateUpdate sorts
 * the slots by that stamp and LayOut places, fades or hides them. A soldier's line can be
 * rewritten by a zone hit that arrives between its death and the next LateUpdate, which is why the
 * slot index and the soldier are remembered together.
 */
#include "screens/KillFeed.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/kits/TacticalNpcKit.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/HitZone.h"
#include "platform/world/NpcHealth.h"
#include "platform/world/WorldEvents.h"
#include "player/FPSPlayer.h"

namespace {

constexpr std::string_view kSoldier = "Soldier";
constexpr std::string_view kSquadSoldier = "Squad soldier";

}  // namespace

void KillFeed::Awake() {
    engine::WorldEvents& world = engine::WorldEvents::Get();
    world.soldierDied.AddListener([this](engine::NpcHealth& health) { SoldierDied(health); }, this);
    world.zoneStruck.AddListener([this](engine::HitZone& zone, const engine::DamageHit& hit) { ZoneStruck(zone, hit); },
                                 this);
    engine::TacticalNpcKit::Get().characterDied.AddListener(
        [this](engine::TacticalHealth& /*health*/) { Add(kSquadSoldier, "Down"); }, this);
}

// The lines keep their room, so writing a kill never allocates.
void KillFeed::Start() {
    for (const engine::Ref<engine::Text>& line : lines) {
        if (line) line->text.reserve(kLineRoom);
    }
}

void KillFeed::SoldierDied(engine::NpcHealth& health) {
    // The cause is read at once, while the weapon in hand is still the one held at the death.
    justDiedLine_ = Add(kSoldier, Cause(health));
    justDied_ = &health;
}

// The order matters: a blast is settled first, so a grenade kill is not credited to the weapon in
// hand. "Shot" stands in when there is no player or no weapon.
std::string_view KillFeed::Cause(const engine::NpcHealth& health) const {
    // The player's blasts are its grenades'; a barrel's is nobody's.
    if (health.lastHitByExplosion) return health.lastHitByPlayer ? "Grenade" : "Blast";
    if (!health.lastHitByPlayer) return "Ally";
    const engine::WeaponUnit* weapon = player ? player->WeaponUnitComponent() : nullptr;
    return weapon != nullptr ? std::string_view(weapon->gameObject().name()) : std::string_view("Shot");
}

void KillFeed::ZoneStruck(engine::HitZone& zone, const engine::DamageHit& hit) {
    // Hits on anyone but the soldier who just died are ignored. The first matching hit clears the
    // mark even when it is no headshot, so later hits cannot change the line.
    if (justDied_ == nullptr || zone.health() != justDied_) return;
    justDied_ = nullptr;
    if (zone.IsHead() && hit.byPlayer && !hit.byExplosion) Write(justDiedLine_, kSoldier, "Headshot");
}

std::size_t KillFeed::Add(std::string_view what, std::string_view how) {
    std::size_t line = 0;  // the first free line, else the oldest
    for (std::size_t i = 0; i < times_.size(); ++i) {
        if (!used_[i]) {
            line = i;
            break;
        }
        // The strict comparison keeps the lower index when two lines carry the same time.
        if (times_[i] < times_[line]) line = i;
    }
    used_[line] = true;
    times_[line] = engine::Time::time();
    Write(line, what, how);
    return line;
}

void KillFeed::Write(std::size_t line, std::string_view what, std::string_view how) {
    engine::Text* text = lines[line].Get();
    if (text == nullptr) return;
    std::array<char, kLineRoom> buffer{};
    // The returned size counts the full text even when it was cut at the buffer's end, so it is
    // capped before the copy.
    const auto written = fmt::format_to_n(buffer.data(), buffer.size(), "{} - {}", what, how);
    text->text.assign(buffer.data(), std::min(written.size, buffer.size()));
}

const engine::Text* KillFeed::newest() const {
    // kLines serves as "none found yet", since it is one past the last valid index.
    std::size_t line = kLines;
    for (std::size_t i = 0; i < times_.size(); ++i) {
        if (used_[i] && (line == kLines || times_[i] > times_[line])) line = i;
    }
    return line < kLines ? lines[line].Get() : nullptr;
}

void KillFeed::LateUpdate() {
    justDied_ = nullptr;  // a headshot is told in the frame of the death
    std::array<std::size_t, kLines> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return times_[a] > times_[b]; });
    LayOut(order, engine::Time::time());
}

void KillFeed::LayOut(const std::array<std::size_t, kLines>& order, float now) {
    float row = 0.0f;
    for (const std::size_t line : order) {
        engine::Image* plate = plates[line].Get();
        if (plate == nullptr) continue;
        // Seconds left to show: a kill 4.5 seconds old has 0.5 left, so its alpha is 0.5 and its
        // plate's is 0.225.
        const float left = kLineSeconds - (now - times_[line]);
        const bool shown = used_[line] && left > 0.0f;
        engine::Text* text = lines[line].Get();
        // Switching the graphics, not their objects, keeps the frame free of allocations.
        plate->SetEnabled(shown);
        if (text != nullptr) text->SetEnabled(shown);
        if (!shown) continue;
        const float alpha = std::clamp(left / kFadeSeconds, 0.0f, 1.0f);
        plate->color.a = kPlateAlpha * alpha;
        if (text != nullptr) text->color.a = alpha;
        if (auto* rect = plate->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = top - engine::Vector2(0.0f, row * kLineStep);
        // Only shown lines advance the row, so hidden ones leave no gap.
        row += 1.0f;
    }
}
