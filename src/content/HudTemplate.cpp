#include "content/HudTemplate.h"

#include "behaviours/AplhaImageClick.h"
#include "behaviours/ReadMeButton.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AmmoReadout.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "player/AmmoReadoutFeed.h"
#include "player/FPSPlayer.h"
#include "screens/HudMenuListener.h"
#include "session/GameManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kHudCanvasOrder = 20;
const Vector2 kTopLeft(0.0f, 1.0f);
const Vector2 kTopRight(1.0f, 1.0f);
const Vector2 kBottomRight(1.0f, 0.0f);
const Vector2 kBottomLeft(0.0f, 0.0f);
const Vector2 kHudButtonSize(120.0f, 70.0f);

engine::Text* Readout(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 position) {
    return UiKit::Label(name, parent, UiPlace{anchor, position, Vector2(90.0f, 40.0f)}, "0", 28);
}

GameObject* HudButton(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 position,
                      const char* caption, void (HudMenuListener::*action)(), HudMenuListener& hud) {
    return &UiKit::ActionButton(name, parent, UiPlace{anchor, position, kHudButtonSize}, caption, hud, action)
                ->gameObject();
}

// The weapon wheel's slots, each named after the weapon it equips when the pointer is released
// over it: the main weapon at the top, the side weapon to the left, the extra one to the right.
void AddWheelSlots(GameObject& wheel) {
    struct Slot {
        const char* name;
        Vector2 position;
    };
    for (const Slot& slot : {Slot{"MainWeapon", Vector2(0.0f, 130.0f)}, Slot{"SideWeapon", Vector2(-130.0f, -70.0f)},
                             Slot{"ExtraWeapon", Vector2(130.0f, -70.0f)}}) {
        GameObject& button =
            UiKit::Picture(slot.name, wheel.transform(), UiPlace{Vector2(0.5f), slot.position, Vector2(110.0f)},
                           Color(0.8f, 0.8f, 0.8f, 0.8f))
                ->gameObject();
        UiKit::Label("Label", button.transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(110.0f, 30.0f)},
                     slot.name, 18);
        button.AddComponent<engine::PointerEvents>();
        button.AddComponent<ReadMeButton>();
    }
}

}  // namespace

GameObject* HudTemplate::Build(FPSPlayer& player) {
    GameObject* canvas = UiKit::Canvas("HUD Canvas", kHudCanvasOrder);
    canvas->GetComponent<engine::Canvas>()->hud = true;  // its buttons are played with, not a screen over the game
    GameObject* root = UiKit::Group("HUD", canvas->transform());
    auto* hud = root->AddComponent<HudMenuListener>();
    hud->playerComponent = &player;
    AddMainLayout(*hud, root->transform());
    player.btnUse = hud->btnUse;
    AddAmmoReadout(*hud);
    AddMountedLayout(*hud, root->transform());
    AddOverlays(*hud, root->transform());
    return canvas;
}

void HudTemplate::AddMainLayout(HudMenuListener& hud, engine::Transform& parent) {
    GameObject* layout = UiKit::Group("HUD_Main", parent);
    engine::Transform& main = layout->transform();
    hud.HUD_Main = layout;

    hud.enemiesRemainingText = Readout("EnemiesKilled", main, kTopLeft, Vector2(60.0f, -40.0f));
    hud.totalEnemiesText = Readout("TotalEnemies", main, kTopLeft, Vector2(130.0f, -40.0f));
    hud.sceneNumText = Readout("SceneNum", main, kTopRight, Vector2(-130.0f, -40.0f));
    hud.levelNumText = Readout("LevelNum", main, kTopRight, Vector2(-70.0f, -40.0f));
    hud.medkitsRemainingText = Readout("MedkitsRemaining", main, kBottomRight, Vector2(-300.0f, 120.0f));
    hud.grenadesRemainingText = Readout("GrenadesRemaining", main, kBottomRight, Vector2(-440.0f, 120.0f));

    GameObject* medkit = HudButton("BtnMedkit", main, kBottomRight, Vector2(-300.0f, 60.0f), "Medkit",
                                   &HudMenuListener::ConsumeAndUpdateMedKits, hud);
    GameObject* pause =
        HudButton("BtnPause", main, kTopRight, Vector2(-70.0f, -110.0f), "Pause", &HudMenuListener::PauseScene, hud);
    // Opens the weapon wheel, whose slots then take the pointer.
    HudButton("BtnWeapons", main, kTopRight, Vector2(-200.0f, -110.0f), "Weapons", &HudMenuListener::LongPressDialogue,
              hud);
    // AutoOn shows while auto-shoot is on: pressing it turns it off, and AutoOff the reverse.
    hud.AutoOn =
        HudButton("AutoOn", main, kBottomLeft, Vector2(260.0f, 60.0f), "Auto: On", &HudMenuListener::AutoOnFunc, hud);
    hud.AutoOff = HudButton("AutoOff", main, kBottomLeft, Vector2(260.0f, 60.0f), "Auto: Off",
                            &HudMenuListener::AutoOffFunc, hud);
    // The on-screen use button taps the same action as the use key.
    GameObject* use = &UiKit::MakeButton(
                           "BtnUse", main, UiPlace{kBottomRight, Vector2(-160.0f, 200.0f), kHudButtonSize}, "Use",
                           [] { engine::InputSystem::Current().TapAction(engine::InputAction::Use); }, nullptr)
                           ->gameObject();
    use->SetActive(false);  // the player's use step shows it when something usable is in view
    hud.btnUse = use;
    hud.HUD_Interactables = {medkit, pause, hud.AutoOn, hud.AutoOff};
}

// The held weapon's "loaded/reserve" bullets, bottom right above the buttons.
void HudTemplate::AddAmmoReadout(HudMenuListener& hud) {
    engine::Text* text =
        UiKit::Label("AmmoReadout", hud.HUD_Main->transform(),
                     UiPlace{kBottomRight, Vector2(-90.0f, 120.0f), Vector2(140.0f, 40.0f)}, "0/0", 28);
    text->gameObject().AddComponent<AmmoReadoutFeed>();  // first, so the readout shows this frame's values
    text->gameObject().AddComponent<engine::AmmoReadout>()->showMags = true;
}

void HudTemplate::AddMountedLayout(HudMenuListener& hud, engine::Transform& parent) {
    GameObject* layout = UiKit::Group("HUD_MountedGun", parent);
    UiKit::MakeButton(
        "BtnUnMount", layout->transform(), UiPlace{kBottomRight, Vector2(-160.0f, 60.0f), kHudButtonSize}, "Leave",
        [] {
            if (GameManager::Instance) GameManager::Instance->UnMount();
        },
        &hud);
    layout->SetActive(false);
    hud.HUD_MountedGun = layout;
}

void HudTemplate::AddOverlays(HudMenuListener& hud, engine::Transform& parent) {
    hud.dialogueBox =
        UiKit::MessagePanel("DialogueBox", parent, UiPlace{Vector2(0.5f, 0.7f), Vector2(0.0f), Vector2(520.0f, 70.0f)});
    GameObject* wheel = UiKit::Group("WeaponWheel", parent);
    UiKit::Picture("Wheel", wheel->transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(420.0f)},
                   Color(0.1f, 0.1f, 0.1f, 0.6f), "weaponwheel")
        ->gameObject()
        .AddComponent<AplhaImageClick>();
    AddWheelSlots(*wheel);
    wheel->SetActive(false);
    hud.rotatingGunEmersiveUI = wheel;
}
