#include "content/HudTemplate.h"

#include "behaviours/AplhaImageClick.h"
#include "behaviours/KeyButton.h"
#include "behaviours/ReadMeButton.h"
#include "behaviours/WeaponWheelLabel.h"
#include "combat/SurvivalWaveReadout.h"
#include "content/HudCombatCues.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/framework/AmmoReadout.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/AmmoReadoutFeed.h"
#include "player/FPSPlayer.h"
#include "player/WeaponNameReadout.h"
#include "screens/FirstLevelHint.h"
#include "screens/HudMenuListener.h"
#include "screens/HudNumberRow.h"
#include "session/GameManager.h"

using engine::Color;
using engine::GameObject;
using engine::InputAction;
using engine::Vector2;

namespace {

// Laid out against the reference 1280x720: 24 px from the window's edges, 16 px between
// buttons, 8 px inside the plates.
constexpr int kHudCanvasOrder = 20;
constexpr int kHudTextSize = 22;
constexpr int kKeyTextSize = 16;
const Vector2 kTopLeft(0.0f, 1.0f);
const Vector2 kTopRight(1.0f, 1.0f);
const Vector2 kBottomRight(1.0f, 0.0f);
const Vector2 kBottomLeft(0.0f, 0.0f);
const Vector2 kRightMiddle(1.0f, 0.5f);
const Vector2 kBottomMiddle(0.5f, 0.0f);
const Vector2 kHudButtonSize(120.0f, 70.0f);
constexpr float kRowHeight = 40.0f;
constexpr Color kPlateColor{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kLabelColor{0.8f, 0.85f, 0.9f};
constexpr Color kKeyColor{1.0f, 0.85f, 0.4f};
constexpr Color kWheelSlotColor{0.1f, 0.12f, 0.16f, 0.92f};

// A translucent plate that keeps the HUD's text readable on a bright sky.
void Plate(const char* name, engine::Transform& parent, UiPlace place) {
    UiKit::Picture(name, parent, place, kPlateColor)->raycastTarget = false;
}

// A word that says what the readout beside it shows.
void Caption(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 position, float width,
             const char* text) {
    UiKit::Label(name, parent, UiPlace{anchor, position, Vector2(width, kRowHeight)}, text, kHudTextSize, kLabelColor);
}

// A number the game rewrites.
engine::Text* Readout(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 position, float width) {
    engine::Text* number =
        UiKit::Label(name, parent, UiPlace{anchor, position, Vector2(width, kRowHeight)}, "0", kHudTextSize);
    number->monospace = true;  // its digits keep their places as they change
    return number;
}

// A row of numbers that read as one, its left edge at `left` (from the top left corner).
HudNumberRow& NumberRow(const char* name, engine::Transform& parent, Vector2 left) {
    GameObject* row = GameObject::Create(name, &parent);
    auto* rect = row->AddComponent<engine::RectTransform>();
    rect->SetAnchors(kTopLeft);
    rect->pivot = Vector2(0.0f, 0.5f);
    rect->anchoredPosition = left;
    rect->sizeDelta = Vector2(120.0f, kRowHeight);
    return *row->AddComponent<HudNumberRow>();
}

// A HUD button that its action's key presses too; the caption sits over the key's name.
engine::Button* Keyed(engine::Button* button, InputAction action) {
    const Vector2 size = button->GetComponent<engine::RectTransform>()->sizeDelta;
    if (engine::Transform* caption = button->transform().Find("Label")) {
        auto* rect = caption->GetComponent<engine::RectTransform>();
        rect->anchoredPosition = Vector2(0.0f, 10.0f);
        rect->sizeDelta = Vector2(size.x, kRowHeight);
    }
    auto* key = button->gameObject().AddComponent<KeyButton>();
    key->action = action;
    key->keyText = UiKit::Label("Key", button->transform(),
                                UiPlace{Vector2(0.5f), Vector2(0.0f, -20.0f), Vector2(size.x - 8.0f, 22.0f)}, {},
                                kKeyTextSize, kKeyColor);
    return button;
}

GameObject* HudButton(const char* name, engine::Transform& parent, UiPlace place, const char* caption,
                      void (HudMenuListener::*action)(), HudMenuListener& hud, InputAction key) {
    return &Keyed(UiKit::ActionButton(name, parent, place, caption, hud, action), key)->gameObject();
}

// The weapon wheel's slots, each named after the weapon it equips when the pointer is released
// over it: the main weapon at the top, the side weapon to the left, the extra one to the right.
// Each shows that weapon's name, light on a dark slot.
void AddWheelSlots(GameObject& wheel) {
    struct Slot {
        const char* name;
        Vector2 position;
    };
    for (const Slot& slot : {Slot{"MainWeapon", Vector2(0.0f, 130.0f)}, Slot{"SideWeapon", Vector2(-130.0f, -70.0f)},
                             Slot{"ExtraWeapon", Vector2(130.0f, -70.0f)}}) {
        GameObject& button = UiKit::Picture(slot.name, wheel.transform(),
                                            UiPlace{Vector2(0.5f), slot.position, Vector2(110.0f)}, kWheelSlotColor)
                                 ->gameObject();
        engine::Text* label = UiKit::Label(
            "Label", button.transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(106.0f, 30.0f)}, slot.name, 18);
        button.AddComponent<engine::PointerEvents>();
        button.AddComponent<ReadMeButton>();
        button.AddComponent<WeaponWheelLabel>()->label = label;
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
    AddMountedLayout(*hud, root->transform(), player);
    AddOverlays(*hud, root->transform());
    HudCombatCues::Build(*hud, root->transform(), player);
    return canvas;
}

// The mission's numbers stay in the layout, written as ever, but hidden under the wave's.
GameObject* HudTemplate::BuildSurvival(FPSPlayer& player) {
    GameObject* canvas = Build(player);
    engine::Transform& main = canvas->GetComponentInChildren<HudMenuListener>()->HUD_Main->transform();
    if (engine::Transform* mission = main.Find("MissionNumbers")) mission->gameObject().SetActive(false);
    AddSurvivalPlate(main);
    if (engine::Transform* hint = main.Find("FirstLevelHint"))
        hint->GetComponent<FirstLevelHint>()->objective = "Survive the waves";
    return canvas;
}

// Top left: "Mission 1-1" (the mode, then the design's "-" and level) over "Kills 0/6".
void HudTemplate::AddMissionPlate(HudMenuListener& hud, engine::Transform& parent) {
    engine::Transform& group = UiKit::Group("MissionNumbers", parent)->transform();
    Plate("MissionPlate", group, UiPlace{kTopLeft, Vector2(156.0f, -68.0f), Vector2(264.0f, 88.0f)});
    const float top = -48.0f;
    const float bottom = -88.0f;
    Caption("ModeLabel", group, kTopLeft, Vector2(84.0f, top), 96.0f, "Mission");
    HudNumberRow& mission = NumberRow("ModeAndLevel", group, Vector2(140.0f, top));
    hud.sceneNumText = Readout("SceneNum", mission.transform(), Vector2(0.0f, 0.5f), Vector2(0.0f), 24.0f);
    hud.levelNumText = Readout("LevelNum", mission.transform(), Vector2(0.0f, 0.5f), Vector2(0.0f), 48.0f);
    mission.texts = {hud.sceneNumText, hud.levelNumText};
    Caption("KillsLabel", group, kTopLeft, Vector2(68.0f, bottom), 64.0f, "Kills");
    HudNumberRow& kills = NumberRow("Kills", group, Vector2(108.0f, bottom));
    hud.enemiesRemainingText = Readout("EnemiesKilled", kills.transform(), Vector2(0.0f, 0.5f), Vector2(0.0f), 28.0f);
    hud.totalEnemiesText = Readout("TotalEnemies", kills.transform(), Vector2(0.0f, 0.5f), Vector2(0.0f), 44.0f);
    kills.texts = {hud.enemiesRemainingText, hud.totalEnemiesText};
}

// Top left in survival: "Wave 2" over "Soldiers left 3".
void HudTemplate::AddSurvivalPlate(engine::Transform& parent) {
    engine::Transform& group = UiKit::Group("WaveNumbers", parent)->transform();
    Plate("WavePlate", group, UiPlace{kTopLeft, Vector2(156.0f, -68.0f), Vector2(264.0f, 88.0f)});
    Caption("WaveLabel", group, kTopLeft, Vector2(72.0f, -48.0f), 72.0f, "Wave");
    Caption("SoldiersLabel", group, kTopLeft, Vector2(121.0f, -88.0f), 170.0f, "Soldiers left");
    auto* readout = group.gameObject().AddComponent<SurvivalWaveReadout>();
    readout->waveText = Readout("WaveNumber", group, kTopLeft, Vector2(132.0f, -48.0f), 48.0f);
    readout->soldiersText = Readout("SoldiersLeft", group, kTopLeft, Vector2(226.0f, -88.0f), 40.0f);
}

void HudTemplate::AddMainLayout(HudMenuListener& hud, engine::Transform& parent) {
    GameObject* layout = UiKit::Group("HUD_Main", parent);
    engine::Transform& main = layout->transform();
    hud.HUD_Main = layout;
    AddMissionPlate(hud, main);

    // Bottom right, over the medkit button: the grenades and medkits, and above them the weapon.
    Plate("CountsPlate", main, UiPlace{kBottomRight, Vector2(-174.0f, 132.0f), Vector2(300.0f, 44.0f)});
    Caption("GrenadesLabel", main, kBottomRight, Vector2(-261.0f, 132.0f), 110.0f, "Grenades");
    hud.grenadesRemainingText = Readout("GrenadesRemaining", main, kBottomRight, Vector2(-188.0f, 132.0f), 36.0f);
    Caption("MedkitsLabel", main, kBottomRight, Vector2(-117.0f, 132.0f), 90.0f, "Medkits");
    hud.medkitsRemainingText = Readout("MedkitsRemaining", main, kBottomRight, Vector2(-54.0f, 132.0f), 36.0f);
    AddWeaponPlate(main, *hud.playerComponent, "");

    GameObject* medkit = HudButton("BtnMedkit", main, UiPlace{kBottomRight, Vector2(-84.0f, 59.0f), kHudButtonSize},
                                   "Medkit", &HudMenuListener::ConsumeAndUpdateMedKits, hud, InputAction::Medkit);
    GameObject* pause = HudButton("BtnPause", main, UiPlace{kTopRight, Vector2(-84.0f, -59.0f), kHudButtonSize},
                                  "Pause", &HudMenuListener::PauseScene, hud, InputAction::PauseScreen);
    hud.pauseButton = pause->GetComponent<engine::Button>();
    // Opens the weapon wheel, whose slots then take the pointer.
    HudButton("BtnWeapons", main, UiPlace{kTopRight, Vector2(-235.0f, -59.0f), Vector2(150.0f, 70.0f)}, "Weapons",
              &HudMenuListener::LongPressDialogue, hud, InputAction::WeaponWheel);
    // AutoOn shows while auto-shoot is on: pressing it turns it off, and AutoOff the reverse.
    const UiPlace autoPlace{kBottomLeft, Vector2(124.0f, 131.0f), Vector2(200.0f, 70.0f)};
    hud.AutoOn =
        HudButton("AutoOn", main, autoPlace, "Auto: On", &HudMenuListener::AutoOnFunc, hud, InputAction::AutoShoot);
    hud.AutoOff =
        HudButton("AutoOff", main, autoPlace, "Auto: Off", &HudMenuListener::AutoOffFunc, hud, InputAction::AutoShoot);
    // The on-screen use button taps the same action as the use key.
    GameObject* use = &UiKit::MakeButton(
                           "BtnUse", main, UiPlace{kRightMiddle, Vector2(-84.0f, -60.0f), kHudButtonSize}, "Use",
                           [] { engine::InputSystem::Current().TapAction(engine::InputAction::Use); }, nullptr)
                           ->gameObject();
    use->SetActive(false);  // the player's use step shows it when something usable is in view
    hud.btnUse = use;
    hud.HUD_Interactables = {medkit, pause, hud.AutoOn, hud.AutoOff};
    AddHint(main);
}

// The weapon in hand and its "loaded/reserve" bullets, bottom right; `prefix` names the mounted
// gun's copy apart.
void HudTemplate::AddWeaponPlate(engine::Transform& parent, FPSPlayer& player, const char* prefix) {
    const std::string name(prefix);
    const bool mounted = !name.empty();
    const float y = mounted ? 132.0f : 184.0f;
    Plate((name + "WeaponPlate").c_str(), parent, UiPlace{kBottomRight, Vector2(-204.0f, y), Vector2(360.0f, 44.0f)});
    engine::Text* weapon = UiKit::Label(name + "WeaponName", parent,
                                        UiPlace{kBottomRight, Vector2(-266.0f, y), Vector2(220.0f, kRowHeight)}, {},
                                        kHudTextSize, kLabelColor);
    weapon->gameObject().AddComponent<WeaponNameReadout>()->inventory = player.WeaponInventoryComponent;
    engine::Text* ammo =
        UiKit::Label(name + "AmmoReadout", parent,
                     UiPlace{kBottomRight, Vector2(-94.0f, y), Vector2(108.0f, kRowHeight)}, "0/0", kHudTextSize);
    ammo->monospace = true;
    ammo->gameObject().AddComponent<AmmoReadoutFeed>();  // first, so the readout shows this frame's values
    ammo->gameObject().AddComponent<engine::AmmoReadout>()->showMags = true;
}

// What the mounted gun has: its name and rounds over the button that leaves it.
void HudTemplate::AddMountedLayout(HudMenuListener& hud, engine::Transform& parent, FPSPlayer& player) {
    GameObject* layout = UiKit::Group("HUD_MountedGun", parent);
    AddWeaponPlate(layout->transform(), player, "Mounted");
    UiKit::MakeButton(
        "BtnUnMount", layout->transform(), UiPlace{kBottomRight, Vector2(-84.0f, 59.0f), kHudButtonSize}, "Leave",
        [] {
            if (GameManager::Instance) GameManager::Instance->UnMount();
        },
        &hud);
    layout->SetActive(false);
    hud.HUD_MountedGun = layout;
}

// Below the crosshair, over the bottom plates: the objective over the keys, for a player
// who has not cleared a level yet.
void HudTemplate::AddHint(engine::Transform& parent) {
    engine::Image* plate = UiKit::Picture(
        "FirstLevelHint", parent, UiPlace{kBottomMiddle, Vector2(0.0f, 280.0f), Vector2(760.0f, 84.0f)}, kPlateColor);
    plate->raycastTarget = false;
    auto* hint = plate->gameObject().AddComponent<FirstLevelHint>();
    hint->objectiveText = UiKit::Label("Objective", plate->transform(),
                                       UiPlace{Vector2(0.5f), Vector2(0.0f, 18.0f), Vector2(744.0f, 36.0f)}, {}, 24);
    hint->keysText =
        UiKit::Label("Keys", plate->transform(), UiPlace{Vector2(0.5f), Vector2(0.0f, -20.0f), Vector2(744.0f, 30.0f)},
                     {}, 18, kKeyColor);
}

// Fills two more listener fields: the message box, centred across the screen at 70 % of its
// height, and the weapon wheel.
void HudTemplate::AddOverlays(HudMenuListener& hud, engine::Transform& parent) {
    hud.dialogueBox =
        UiKit::MessagePanel("DialogueBox", parent, UiPlace{Vector2(0.5f, 0.7f), Vector2(0.0f), Vector2(520.0f, 70.0f)});
    GameObject* wheel = UiKit::Group("WeaponWheel", parent);
    UiKit::Picture("Wheel", wheel->transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(420.0f)},
                   Color(0.1f, 0.1f, 0.1f, 0.6f), "weaponwheel")
        ->gameObject()
        .AddComponent<AplhaImageClick>();
    AddWheelSlots(*wheel);
    // Only the group is switched off. The picture and slots inside stay active themselves, so
    // switching this one object on brings back the whole wheel.
    wheel->SetActive(false);
    hud.rotatingGunEmersiveUI = wheel;
}
