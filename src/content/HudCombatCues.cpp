/*
 * Builds the widgets of the combat cues once, under one group, and gives each controlling
 * component the player and the widgets it drives. The arrows, the bullet time cue, the feed's
 * lines and the map's pins start hidden, so that in play they are switched on and off instead of
 * created. The arrows, plates and pins are not raycast targets, which leaves the pointer to the
 * HUD's buttons.
 */
#include "content/HudCombatCues.h"

#include <fmt/format.h>

#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/BulletTimeCue.h"
#include "screens/CombatCues.h"
#include "screens/DamageIndicator.h"
#include "screens/HudMenuListener.h"
#include "screens/KillFeed.h"
#include "screens/MinimapView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Laid out against the reference 1280x720, clear of the HUD's plates and buttons.
constexpr float kArrowSize = 40.0f;
constexpr Color kBulletTimeTint{0.3f, 0.75f, 1.0f, 0.55f};
constexpr Color kBulletTimeText{0.65f, 0.9f, 1.0f};
constexpr Color kCuePlate{0.0f, 0.0f, 0.0f, 0.45f};
constexpr int kCueTextSize = 22;
constexpr int kFeedTextSize = 18;
const Vector2 kFeedLine(300.0f, 28.0f);
// The mission plate is centred 68 px down and 88 px high, so it ends at 112 px and the feed starts
// 12 px lower. Move both together.
const Vector2 kFeedTop(24.0f, -124.0f);  // below the mission's plate
constexpr float kMapRadius = 88.0f;
constexpr float kMapRim = 8.0f;     // between the rim and the farthest pins
constexpr float kMapRange = 35.0f;  // metres to the rim: past the farthest spawn point
// Counted from the top right corner: (-112, -198), which puts the map's right edge 24 px from the
// window's and its top edge 110 px down.
const Vector2 kMapCentre(-24.0f - kMapRadius, -110.0f - kMapRadius);  // below the pause button
constexpr Color kMapPlate{0.05f, 0.08f, 0.1f, 0.6f};
constexpr Color kMapRimColor{0.8f, 0.85f, 0.9f, 0.7f};
// The size of the pin pool that AddMinimap fills in advance.
constexpr int kMapPins = 48;

}  // namespace

void HudCombatCues::Build(HudMenuListener& hud, engine::Transform& parent, FPSPlayer& player) {
    GameObject* cues = UiKit::Group("CombatCues", parent);
    // Held as a plain pointer, so the HUD's listener has to live as long as the cues.
    cues->AddComponent<CombatCues>()->hud = &hud;
    engine::Transform& group = cues->transform();
    AddDamageArrows(group, player);
    AddBulletTime(group, player);
    AddKillFeed(group, player);
    AddMinimap(group, player);
}

void HudCombatCues::AddDamageArrows(engine::Transform& parent, FPSPlayer& player) {
    GameObject* arrows = UiKit::Group("DamageArrows", parent);
    auto* indicator = arrows->AddComponent<DamageIndicator>();
    indicator->player = &player;
    // The indicator's own array sets the count, so no slot is left without an arrow.
    for (std::size_t i = 0; i < indicator->arrows.size(); ++i) {
        engine::Image* arrow = UiKit::Picture(fmt::format("DamageArrow{}", i), arrows->transform(),
                                              UiKit::Inside(Vector2(kArrowSize)), indicator->color, "arrow");
        arrow->raycastTarget = false;
        arrow->SetEnabled(false);
        indicator->arrows[i] = arrow;
    }
}

void HudCombatCues::AddBulletTime(engine::Transform& parent, FPSPlayer& player) {
    GameObject* holder = UiKit::Group("BulletTime", parent);
    GameObject* cue = UiKit::Group("BulletTimeCue", holder->transform());
    engine::Transform& frame = cue->transform();
    engine::Image* glow = UiKit::FullScreen("BulletTimeEdges", frame, kBulletTimeTint);
    glow->sprite = "edgeglow";
    // Bottom centre, between the auto-shoot button and the grenade and medkit counts.
    const UiPlace place{Vector2(0.5f, 0.0f), Vector2(0.0f, 56.0f), Vector2(200.0f, 40.0f)};
    UiKit::Picture("BulletTimePlate", frame, place, kCuePlate)->raycastTarget = false;
    UiKit::Label("BulletTimeLabel", frame, place, "Bullet time", kCueTextSize, kBulletTimeText);
    cue->SetActive(false);
    // Sits on the holder, which stays active, and not on the cue: hiding the cue then does not
    // switch off the component that has to show it again.
    auto* shows = holder->AddComponent<BulletTimeCue>();
    shows->player = &player;
    shows->cue = cue;
}

void HudCombatCues::AddKillFeed(engine::Transform& parent, FPSPlayer& player) {
    GameObject* holder = UiKit::Group("KillFeed", parent);
    auto* feed = holder->AddComponent<KillFeed>();
    feed->player = &player;
    feed->top = kFeedTop;
    for (std::size_t i = 0; i < feed->lines.size(); ++i) {
        // The lines all start at the same spot; the feed gets kFeedTop as well, as the place to
        // arrange them from.
        const UiPlace place = UiKit::Pinned(Vector2(0.0f, 1.0f), kFeedTop, kFeedLine);
        // The opacity comes from KillFeed in place of kCuePlate's own 0.45, so both classes work
        // from one value.
        engine::Image* plate = UiKit::Picture(fmt::format("KillLine{}", i), holder->transform(), place,
                                              kCuePlate.WithAlpha(KillFeed::kPlateAlpha));
        plate->raycastTarget = false;
        plate->SetEnabled(false);
        feed->plates[i] = plate;
        feed->lines[i] = UiKit::Label("Text", plate->transform(), UiKit::Inside(kFeedLine), {}, kFeedTextSize);
        // Disabling the plate's image does not disable the text on its child object, so each is
        // switched by itself.
        feed->lines[i]->SetEnabled(false);
    }
}

void HudCombatCues::AddMinimap(engine::Transform& parent, FPSPlayer& player) {
    const UiPlace place{Vector2(1.0f, 1.0f), kMapCentre, Vector2(2.0f * kMapRadius)};
    engine::Image* rim = UiKit::Picture("MinimapRim", parent, place, kMapRimColor, "ring");
    rim->raycastTarget = false;
    // 172 px across inside the 176 px rim, which leaves 2 px of the ring showing all round.
    engine::Image* map =
        UiKit::Picture("Minimap", rim->transform(), UiKit::Inside(Vector2(2.0f * kMapRadius - 4.0f)), kMapPlate, "dot");
    map->raycastTarget = false;
    auto* view = map->gameObject().AddComponent<MinimapView>();
    view->player = &player;
    // 88 - 8 = 80 px stand for 35 metres, about 2.3 px a metre. The margin keeps a pin at the
    // farthest distance off the rim.
    view->radius = kMapRadius - kMapRim;
    view->range = kMapRange;
    for (int i = 0; i < kMapPins; ++i) {
        // Pins are children of the map, so their positions count from its centre.
        engine::Image* pin = UiKit::Picture(fmt::format("Pin{}", i), map->transform(),
                                            UiKit::Inside(Vector2(MinimapView::kPinSize)), Color::white, "dot");
        pin->raycastTarget = false;
        pin->SetEnabled(false);
        view->pins.emplace_back(pin);
    }
}
