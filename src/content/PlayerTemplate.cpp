/*
 * Assembles the player as one object tree: the engine's PlayerBuilder makes the body, and the
 * game's components are then hung on the objects found in it. FPSPlayer on the root is the meeting
 * point, since the later steps fetch it from there and fill in its clips, readouts, effects and
 * fade panel. It therefore has to be added before those steps run, and SightsView has to be on the
 * camera before the canvas step hands it the scope image. The death camera is created without a
 * parent and takes over through FPSPlayer's died event.
 */
#include "content/PlayerTemplate.h"

#include "behaviours/FadeOutItem.h"
#include "combat/TDM_DeathCamEnabler.h"
#include "content/ImpactSounds.h"
#include "content/InGameMenuScreen.h"
#include "content/SoundTable.h"
#include "content/UiKit.h"
#include "content/WeaponCatalogue.h"
#include "device/SoundNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/framework/CameraRig.h"
#include "platform/framework/Footsteps.h"
#include "platform/framework/HealthReadout.h"
#include "platform/framework/LookController.h"
#include "platform/framework/PainFlash.h"
#include "platform/framework/PlayerBuilder.h"
#include "platform/framework/SightsController.h"
#include "platform/framework/WeaponInventory.h"
#include "platform/framework/WeaponUnit.h"
#include "platform/kits/MinimapMarker.h"
#include "platform/kits/MobilePostEffects.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/WorldLayers.h"
#include "player/AimAssist.h"
#include "player/AmmoPublisher.h"
#include "player/AutoShoot.h"
#include "player/FPSPlayer.h"
#include "player/HealthBar.h"
#include "player/LevelLoadFade.h"
#include "player/LookSensitivity.h"
#include "player/SightsSensitivity.h"
#include "player/SightsView.h"
#include "player/ViewSettings.h"
#include "profile/WeaponSlots.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Below the popups' 60 and the fade's 100, so both draw over the player's own interface.
constexpr int kPlayerCanvasOrder = 10;
constexpr int kFadeCanvasOrder = 100;  // the fade covers every other interface
// The effects fill the screen, so their alpha stays under one half and the level shows through:
// 0.45 for pain, 0.3 for healing and coins.
constexpr Color kPainColor{0.8f, 0.0f, 0.0f, 0.45f};
constexpr Color kHealColor{0.1f, 0.9f, 0.2f, 0.3f};
constexpr Color kCoinFlashColor{1.0f, 0.8f, 0.1f, 0.3f};
constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kHitmarkerColor{1.0f, 0.25f, 0.2f};
constexpr Color kPlateColor{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kLabelColor{0.8f, 0.85f, 0.9f};
constexpr Color kHealthBarColor{0.3f, 0.85f, 0.35f};
constexpr float kStepVolume = 0.3f;  // the player's steps, well under its gunfire

// A health readout at `place`: an object with its text and the framework's readout.
engine::HealthReadout* HealthText(const char* name, engine::Transform& parent, UiPlace place, Color color) {
    engine::Text* text = UiKit::Label(name, parent, place, "100", 24, color);
    // Digits of equal width keep the number from jittering as it changes.
    text->monospace = true;
    // The readout sits on the text's own object, so the caller reaches both through the returned
    // pointer.
    return text->gameObject().AddComponent<engine::HealthReadout>();
}

// Bottom left, 24 px from the edges: "Health", the bar, then the number, on a translucent plate.
void AddHealthPlate(FPSPlayer& player, engine::Transform& parent) {
    const Vector2 corner(0.0f, 0.0f);
    constexpr float kY = 52.0f;
    // Positions are centres, so 174 - 300 / 2 = 24 and 52 - 56 / 2 = 24 give the margins. Across
    // the plate, which runs from 24 to 324, the label takes 36 to 116, the bar 126 to 246 and the
    // number 252 to 312, leaving 12 px free at both ends. Widening one part means moving its
    // neighbours.
    UiKit::Picture("HealthPlate", parent, UiPlace{corner, Vector2(174.0f, kY), Vector2(300.0f, 56.0f)}, kPlateColor)
        ->raycastTarget = false;
    UiKit::Label("HealthLabel", parent, UiPlace{corner, Vector2(76.0f, kY), Vector2(80.0f, 40.0f)}, "Health", 22,
                 kLabelColor);
    // Track and fill share one place, and the track is added first so that the fill lies over it.
    const UiPlace bar{corner, Vector2(186.0f, kY), Vector2(120.0f, 14.0f)};
    UiKit::Picture("HealthTrack", parent, bar, UiKit::kProgressTrack)->raycastTarget = false;
    engine::Image* fill = UiKit::Bar("HealthBar", parent, bar, kHealthBarColor);
    fill->gameObject().AddComponent<HealthBar>()->player = &player;

    const UiPlace health{corner, Vector2(282.0f, kY), Vector2(60.0f, 40.0f)};
    // Two pixels right and two down: the number is centred at (282, 52) and its shadow at (284,
    // 50). The shadow is made first to stay underneath.
    const UiPlace shadow{health.anchor, health.position + Vector2(2.0f, -2.0f), health.size};
    player.healthReadout2 = HealthText("HealthShadow", parent, shadow, kShadowColor);
    player.healthReadout = HealthText("Health", parent, health, Color::white);
    player.healthUiObj = &player.healthReadout->gameObject();
    player.healthUiObjShadow = &player.healthReadout2->gameObject();
}

// A full-screen effect image, hidden until the game shows it.
GameObject* Effect(const char* name, engine::Transform& parent, Color color) {
    GameObject& effect = UiKit::FullScreen(name, parent, color)->gameObject();
    effect.SetActive(false);
    return &effect;
}

// A full-screen effect that flashes briefly each time the game shows it.
GameObject* Flash(const char* name, engine::Transform& parent, Color color) {
    GameObject* flash = Effect(name, parent, color);
    flash->AddComponent<FadeOutItem>();
    return flash;
}

}  // namespace

// Relies on the builder's tree holding an inventory, a camera rig, a camera, a look controller and
// a sights controller, as each search result is used straight away.
GameObject* PlayerTemplate::Build() {
    engine::PlayerBuilder builder;
    // The catalogue stocks the inventory below, so the builder must not put in weapons of its own.
    builder.defaultWeapons = false;
    builder.firstWeapon = WeaponSlots::kSideWeapon;
    GameObject* root = builder.Build(engine::Vector3(0.0f));
    auto* inventory = root->GetComponentInChildren<engine::WeaponInventory>(true);
    // Stocking comes before AddWeaponSteps, which walks weaponOrder once: a weapon added later
    // would get neither auto-shoot nor the ammunition publisher.
    WeaponCatalogue::Stock(*inventory);
    AddWeaponSteps(*inventory);

    root->AddComponent<engine::AudioSource>();  // FPSPlayer's otherfx
    root->AddComponent<engine::AudioSource>();  // and hitmarkfx
    auto* player = root->AddComponent<FPSPlayer>();
    player->removeTemplateRoot = false;  // the root is the player itself, not a wrapper
    player->WeaponInventoryComponent = inventory;
    root->GetComponentInChildren<engine::CameraRig>(true)->gameObject().AddComponent<engine::MobilePostEffects>();
    auto* camera = root->GetComponentInChildren<engine::Camera>(true);
    // Inverting a mask with one bit set leaves every layer but that one, so this view skips the
    // player's own third-person body. The death camera leaves out the weapon layer instead.
    camera->cullingMask = ~(1 << engine::WorldLayers::kThirdPersonBody);
    camera->gameObject().AddComponent<SightsView>();
    GameObject& look = root->GetComponentInChildren<engine::LookController>(true)->gameObject();
    look.AddComponent<LookSensitivity>();
    look.AddComponent<ViewSettings>();
    // The minimap's centre: an arrow along the player's heading, which the look turns.
    auto* marker = look.AddComponent<engine::MinimapMarker>("arrow", Color::white);
    marker->rotateWithObject = true;
    marker->size = 1.6f;
    root->GetComponentInChildren<engine::SightsController>(true)->gameObject().AddComponent<SightsSensitivity>();
    root->AddComponent<AimAssist>()->layerMask = engine::LayerMask::Of({engine::WorldLayers::kAimAssist});

    AddSounds(*root);
    AddCanvas(*root);
    AddFadePanel(*root);
    AddDeathCam(*root);
    InGameMenuScreen::Build(*root);
    return root;
}

// The game's steps beside every weapon unit but the grenades (the HUD counts those on its own, and
// auto-shoot must never throw one): auto-shoot and the ammunition the HUD shows.
void PlayerTemplate::AddWeaponSteps(engine::WeaponInventory& inventory) {
    for (const engine::Ref<GameObject>& weapon : inventory.weaponOrder) {
        // An empty slot gives a null unit, just like an object that has no WeaponUnit, so the one
        // test below skips both.
        const engine::WeaponUnit* unit = weapon ? weapon->GetComponent<engine::WeaponUnit>() : nullptr;
        if (unit == nullptr || unit->grenade) continue;
        weapon->AddComponent<AutoShoot>();
        weapon->AddComponent<AmmoPublisher>();
    }
}

// A follow camera, off while the player lives, that trails the body once the player has died.
void PlayerTemplate::AddDeathCam(GameObject& root) {
    GameObject* object = GameObject::Create("DeathCam");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->cullingMask = ~(1 << engine::WorldLayers::kPlayerWeapons);  // the body, not the gun in the hands
    auto* follow = object->AddComponent<TDM_DeathCamEnabler>();
    follow->target = &root.transform();
    // Only the two components are switched off, and the listener below switches the same two on.
    camera->SetEnabled(false);
    follow->SetEnabled(false);
    // The listener goes with the camera, so it can take the camera as it is.
    root.GetComponent<FPSPlayer>()->died.AddListener(
        [camera, follow](FPSPlayer& player) {
            // The camera is placed before it is enabled. Otherwise its first picture could come
            // from where the object was created and not from beside the body.
            follow->transform().SetPosition(player.transform().position() + follow->targetOffset);
            camera->SetEnabled(true);
            follow->SetEnabled(true);
        },
        follow);
}

// The voice, bullet-time and hit clips go into FPSPlayer's fields, while the steps get a component
// of their own with a separate volume.
void PlayerTemplate::AddSounds(GameObject& root) {
    auto* player = root.GetComponent<FPSPlayer>();
    player->painLittle = SoundTable::Clip(Sounds::PainLittle);
    player->painBig = SoundTable::Clip(Sounds::PainBig);
    player->painDrown = SoundTable::Clip(Sounds::PainDrown);
    player->die = SoundTable::Clip(Sounds::Die);
    player->dieDrown = SoundTable::Clip(Sounds::DieDrown);
    player->enterBulletTimeFx = SoundTable::Clip(Sounds::EnterBulletTime);
    player->exitBulletTimeFx = SoundTable::Clip(Sounds::ExitBulletTime);
    player->hitMarker = SoundTable::Clip(Sounds::HitMarker);
    auto* steps = root.AddComponent<engine::Footsteps>();
    steps->clip = SoundTable::Clip(Sounds::Footstep);
    steps->volume = kStepVolume;
    steps->spatialBlend = 0.0f;  // the player's own, heard from the middle
    root.AddComponent<ImpactSounds>();
}

// Children added later draw over earlier ones, so the order here is the layering: scope, health
// plate, crosshair, hit marker, then the full-screen effects on top.
void PlayerTemplate::AddCanvas(GameObject& root) {
    auto* player = root.GetComponent<FPSPlayer>();
    GameObject* canvas = UiKit::Canvas("Player Canvas", kPlayerCanvasOrder, &root.transform());
    canvas->GetComponent<engine::Canvas>()->hud = true;
    engine::Transform& parent = canvas->transform();
    player->canvasObj = canvas;
    // Under the rest of the player's interface: shown while a sniper rifle's sights are raised.
    engine::Image* scope = UiKit::FullScreen("SniperScope", parent, Color::black);
    scope->sprite = "scope";
    // The scope starts transparent, not inactive, and SightsView gets the image itself to work
    // with.
    scope->color.a = 0.0f;
    root.GetComponentInChildren<SightsView>(true)->scope = scope;
    AddHealthPlate(*player, parent);

    // Crosshair and hit marker share the screen's centre; the marker is 40 px against 48 and is
    // added second, so it lies over the crosshair and within its square.
    engine::Image* crosshair = UiKit::Picture(
        "Crosshair", parent, UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(48.0f)}, Color::white, "crosshair");
    // Without this the picture would take taps in the middle of the screen; the hit marker needs
    // the same.
    crosshair->raycastTarget = false;
    // FPSPlayer holds the same crosshair three ways, as object, image and rectangle. All three
    // must be replaced together, and so must the hit marker's.
    player->crosshairUiObj = &crosshair->gameObject();
    player->crosshairUiImage = crosshair;
    player->crosshairUiRect = crosshair->GetComponent<engine::RectTransform>();
    engine::Image* hitmarker = UiKit::Picture(
        "HitMarker", parent, UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(40.0f)}, Color::red, "hitmarker");
    hitmarker->raycastTarget = false;
    player->hitmarkerUiObj = &hitmarker->gameObject();
    player->hitmarkerUiImage = hitmarker;
    player->hitmarkerUiRect = hitmarker->GetComponent<engine::RectTransform>();
    // The first two names repeat the sprites the pictures above were made with, so renaming one of
    // those means changing it in both places.
    player->aimingReticle = "crosshair";
    player->hitmarkerReticle = "hitmarker";
    player->pickupReticle = "pickup";
    player->swapReticle = "swap";
    player->noPickupReticle = "nopickup";
    player->hitmarkerColor = kHitmarkerColor;

    // Pain goes through Effect and not Flash, because PainFlash takes the place of FadeOutItem on
    // it.
    GameObject* pain = Effect("PainFlash", parent, kPainColor);
    pain->AddComponent<engine::PainFlash>();
    player->painFlashObj = pain;
    player->healEffect = Flash("HealEffect", parent, kHealColor);
    player->coinEffect = Flash("CoinEffect", parent, kCoinFlashColor);
}

// The fade needs a canvas of its own because the drawing order belongs to the whole canvas. Its
// panel is opaque black and active from the start, so the screen is covered until the panel is
// changed.
void PlayerTemplate::AddFadePanel(GameObject& root) {
    GameObject* canvas = UiKit::Canvas("Fade Canvas", kFadeCanvasOrder, &root.transform());
    engine::Image* panel = UiKit::FullScreen("Fade Panel", canvas->transform(), Color::black);
    panel->gameObject().AddComponent<LevelLoadFade>();
    root.GetComponent<FPSPlayer>()->levelLoadFadeObj = &panel->gameObject();
}
