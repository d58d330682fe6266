#pragma once
// KillFeed: the last few kills, newest on top, each a line saying what was killed and how
// ("Soldier - Headshot", "Soldier - Grenade", "Soldier - Rifle"), shown for a few seconds and then
// fading out. A kill takes the line of the oldest one when all lines are in use, so the feed never
// grows; each line's text is written once, at its kill, into room kept from the start.
//
// A soldier of the framework is told by the last hit it took: a blast ("Grenade" when it was the
// player's, "Blast" for a barrel's), the player's shot on its head ("Headshot": the hit
// zone reports that hit just after the death), any other shot of the player (the weapon in
// hand), or someone else ("Ally"). A tactical squad's member says only that it is down.

#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class FPSPlayer;

namespace engine {
class HitZone;
class NpcHealth;
struct DamageHit;
}  // namespace engine

class KillFeed final : public engine::Component {
public:
    static constexpr int kLines = 4;
    static constexpr float kLineSeconds = 5.0f;  // of game time, the last of it fading
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kLineStep = 32.0f;     // canvas pixels from one line to the next
    static constexpr std::size_t kLineRoom = 64;  // characters a line holds without growing
    static constexpr float kPlateAlpha = 0.45f;

    engine::Ref<FPSPlayer> player;
    engine::Vector2 top{0.0f};  // where the newest line sits; the older ones follow below
    // Each line's text sits on its plate; the plates are laid out from the feed's top down.
    std::array<engine::Ref<engine::Image>, kLines> plates;
    std::array<engine::Ref<engine::Text>, kLines> lines;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The line of the newest kill, or null before the first.
    const engine::Text* newest() const;

private:
    void SoldierDied(engine::NpcHealth& health);
    void ZoneStruck(engine::HitZone& zone, const engine::DamageHit& hit);
    std::string_view Cause(const engine::NpcHealth& health) const;
    // Writes "what - how" into the line of the oldest kill; returns that line's index.
    std::size_t Add(std::string_view what, std::string_view how);
    void Write(std::size_t line, std::string_view what, std::string_view how);
    void LayOut(const std::array<std::size_t, kLines>& order, float now);

    std::array<float, kLines> times_{};
    std::array<bool, kLines> used_{};
    // The soldier whose death was just written: its fatal hit's zone may still make it a headshot.
    const engine::NpcHealth* justDied_ = nullptr;
    std::size_t justDiedLine_ = 0;
};
