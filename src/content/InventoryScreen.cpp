// Buttons of "Menus/Inventory", by object name:
//   BtnShowGun<e>               select element e of the weapon list (one per store weapon)
//   BtnNext, BtnPrevious        page through the weapons
//   BtnBuyGold                  buy the selected weapon with gold (hidden when not offered)
//   BtnBuyGems                  buy it with gems
//   BtnSelect                   select an owned weapon
//   BtnEquip                    equip an owned weapon (hidden while it is locked)
//   BtnUnEquip                  kept hidden: the screen does not drive it
//   BtnPrimary, BtnSecondary    mark the weapon primary or secondary
//   BtnFreeGold                 network-A video: 100 gold
//   BtnFreeGrenade              network-A video: one grenade
//   BtnFreeMedkit               network-A video: one medkit
//   BtnAddCash                  the "Watch to Get Cash" message
//   BtnStore                    the store overlay, on its first panel
//   BtnPlay                     the mode menu
//   BtnBack                     the main menu
// The 3D view behind the interface ("View") takes presses: down hides the "UI" group and brings
// the preview camera in, up puts both back.

#include "content/InventoryScreen.h"

#include <array>
#include <cstddef>
#include <string>

#include "content/MenuFrame.h"
#include "content/RewardButtons.h"
#include "content/WeaponList.h"
#include "menus/InventoryManager.h"
#include "menus/RewardedAdA.h"
#include "platform/core/Transform.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

const Vector2 kInventoryButtonSize(170.0f, 60.0f);
const Vector2 kListButtonSize(104.0f, 40.0f);
constexpr Color kHighlight{1.0f, 0.85f, 0.2f, 0.5f};
// The display objects stand in front of the camera's start; its end is close to the weapon.
const Vector3 kDisplayPosition(0.0f, 0.0f, 3.0f);
const Vector3 kCameraStart(0.0f, 0.3f, 0.0f);
const Vector3 kCameraEnd(0.0f, 0.1f, 1.8f);
constexpr std::array kWeaponColors{Color(0.3f, 0.32f, 0.3f), Color(0.2f, 0.2f, 0.25f), Color(0.45f, 0.3f, 0.2f),
                                   Color(0.35f, 0.38f, 0.28f)};

// The bottom row of paging and buying, the row above it on the right (marks and play), and the
// row of video rewards under the title.
UiPlace Bottom(float x) { return UiPlace{Vector2(0.5f, 0.0f), Vector2(x, 50.0f), kInventoryButtonSize}; }
UiPlace RightRow(float x) { return UiPlace{Vector2(1.0f, 0.0f), Vector2(x, 150.0f), kInventoryButtonSize}; }
UiPlace TopRow(float x) { return UiPlace{Vector2(0.5f, 1.0f), Vector2(x, -110.0f), kInventoryButtonSize}; }

engine::Text* Line(const char* name, engine::Transform& parent, float y, int fontSize = 26) {
    return UiKit::Label(name, parent, UiPlace{Vector2(0.5f, 1.0f), Vector2(0.0f, y), Vector2(420.0f, 36.0f)}, "",
                        fontSize);
}

GameObject& Point(const char* name, engine::Transform& parent, Vector3 position) {
    GameObject* point = GameObject::Create(name, &parent);
    point->transform().SetLocalPosition(position);
    return *point;
}

}  // namespace

GameObject* InventoryScreen::Build() {
    GameObject* root = UiKit::Canvas("Inventory", MenuFrame::kScreenOrder);
    root->SetTag(std::string(InventoryManager::kTag));
    auto* inventory = root->AddComponent<InventoryManager>();
    inventory->StoreElements = WeaponList::Elements();
    BuildPreview(*inventory, root->transform());

    // The 3D view: a clear element over the whole screen that reports presses.
    engine::Image* view = UiKit::FullScreen("View", root->transform(), Color::clear);
    view->raycastTarget = true;
    auto* presses = view->gameObject().AddComponent<engine::PointerEvents>();
    presses->onPointerDown.AddListener([inventory] { inventory->PointerDown(); }, inventory);
    presses->onPointerUp.AddListener([inventory] { inventory->PointerUP(); }, inventory);

    GameObject* ui = UiKit::Group("UI", root->transform());
    inventory->uI = ui;
    UiKit::Label("Title", ui->transform(), UiPlace{Vector2(0.5f, 0.93f), Vector2(0.0f), Vector2(500.0f, 60.0f)},
                 "Inventory", 48, Color::yellow);
    BuildWeaponList(*inventory, ui->transform());
    BuildDetails(*inventory, ui->transform());
    BuildButtons(*inventory, ui->transform());
    inventory->_DialoguePanel = UiKit::MessagePanel("DialoguePanel", root->transform(),
                                                    UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(640.0f, 90.0f)});
    return root;
}

void InventoryScreen::BuildPreview(InventoryManager& inventory, engine::Transform& parent) {
    GameObject& preview = *GameObject::Create("Preview", &parent);
    for (std::size_t e = 0; e < inventory.StoreElements.size(); ++e) {
        _StoreElementProperties& element = inventory.StoreElements[e];
        if (!element.inStore) continue;  // never shown
        GameObject& display = Point(element._Name.c_str(), preview.transform(), kDisplayPosition);
        display.transform().SetLocalScale(Vector3(1.2f, 0.25f, 0.12f));
        display.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube,
                                                   kWeaponColors[e % kWeaponColors.size()]);
        display.SetActive(false);  // the screen shows the selected one
        element._Element = &display;
    }
    GameObject& camera = Point("PreviewCamera", preview.transform(), kCameraStart);
    camera.AddComponent<engine::Camera>();
    inventory.cam = &camera;
    inventory.camStartPosition = &Point("CamStart", preview.transform(), kCameraStart).transform();
    inventory.camEndPosition = &Point("CamEnd", preview.transform(), kCameraEnd).transform();
}

// Two columns of list buttons, one per weapon of the store; the level's own slots get none (a
// null entry keeps the list in step with the elements).
void InventoryScreen::BuildWeaponList(InventoryManager& inventory, engine::Transform& ui) {
    const UiPlace area{Vector2(0.0f, 0.5f), Vector2(130.0f, 0.0f), Vector2(230.0f, 380.0f)};
    GameObject& list = UiKit::Picture("WeaponList", ui, area, Color(0.0f, 0.0f, 0.0f, 0.4f))->gameObject();
    inventory.scrollView = &list;
    InventoryManager* screen = &inventory;
    int shown = 0;
    for (int e = 0; e < static_cast<int>(inventory.StoreElements.size()); ++e) {
        const _StoreElementProperties& element = inventory.StoreElements[static_cast<std::size_t>(e)];
        if (!element.inStore) {
            inventory.weaponButtonsScrollview.emplace_back();
            continue;
        }
        const UiPlace place{Vector2(0.5f, 1.0f),
                            Vector2(shown % 2 == 0 ? -55.0f : 55.0f, -30.0f - 45.0f * static_cast<float>(shown / 2)),
                            kListButtonSize};
        engine::Button* button = UiKit::MakeButton(
            "BtnShowGun" + std::to_string(e), list.transform(), place, element._Name,
            [screen, e] { screen->ShowGun(e); }, screen);
        inventory.weaponButtonsScrollview.push_back(&button->gameObject());
        ++shown;
    }
    engine::Image* highlighter =
        UiKit::Picture("Highlighter", list.transform(),
                       UiPlace{Vector2(0.5f, 1.0f), Vector2(-55.0f, -30.0f), kListButtonSize}, kHighlight, "highlight");
    highlighter->raycastTarget = false;
    highlighter->gameObject().SetActive(false);  // placed on the equipped weapon once the screen has opened
    inventory.highlighter = &highlighter->gameObject();
}

void InventoryScreen::BuildDetails(InventoryManager& inventory, engine::Transform& ui) {
    GameObject& details =
        UiKit::Picture("Details", ui, UiPlace{Vector2(1.0f, 0.5f), Vector2(-250.0f, 40.0f), Vector2(460.0f, 400.0f)},
                       Color(0.0f, 0.0f, 0.0f, 0.4f))
            ->gameObject();
    engine::Transform& parent = details.transform();
    inventory._NameText = Line("WeaponName", parent, -30.0f, 34);
    inventory._WeaponType = Line("WeaponType", parent, -70.0f);
    inventory._ClipSize = Line("ClipSize", parent, -105.0f);
    inventory._PriceTextGold = Line("PriceGold", parent, -140.0f);
    inventory.LockText = &Line("LockText", parent, -175.0f)->gameObject();
    inventory.LockText->GetComponent<engine::Text>()->text = "Locked";
    struct Stat {
        const char* name;
        engine::Ref<engine::Slider> InventoryManager::*bar;
    };
    constexpr std::array<Stat, 4> kStats{{{"Accuracy", &InventoryManager::accuracyBar},
                                          {"Damage", &InventoryManager::damageBar},
                                          {"ClipSize", &InventoryManager::clipSizeBar},
                                          {"Range", &InventoryManager::reloadTimeBar}}};
    for (std::size_t row = 0; row < kStats.size(); ++row) {
        const float y = -220.0f - 45.0f * static_cast<float>(row);
        UiKit::Label(std::string(kStats[row].name) + "Caption", parent,
                     UiPlace{Vector2(0.0f, 1.0f), Vector2(80.0f, y), Vector2(140.0f, 30.0f)}, kStats[row].name, 22);
        inventory.*kStats[row].bar =
            UiKit::Gauge(std::string(kStats[row].name) + "Bar", parent,
                         UiPlace{Vector2(0.0f, 1.0f), Vector2(300.0f, y), Vector2(260.0f, 18.0f)}, Color::green);
    }
    inventory.TotalGold =
        UiKit::Label("TotalGold", ui, UiPlace{Vector2(1.0f, 1.0f), Vector2(-150.0f, -40.0f), Vector2(240.0f, 40.0f)},
                     "0", 30, MenuFrame::kGold);
    inventory.TotalGems =
        UiKit::Label("TotalGems", ui, UiPlace{Vector2(1.0f, 1.0f), Vector2(-150.0f, -85.0f), Vector2(240.0f, 40.0f)},
                     "0", 30, MenuFrame::kGems);
    inventory.totalGranadesText = UiKit::Label(
        "TotalGrenades", ui, UiPlace{Vector2(0.0f, 1.0f), Vector2(120.0f, -110.0f), Vector2(200.0f, 36.0f)}, "0", 26);
    inventory.totalMedikitsText = UiKit::Label(
        "TotalMedkits", ui, UiPlace{Vector2(0.0f, 1.0f), Vector2(120.0f, -150.0f), Vector2(200.0f, 36.0f)}, "0", 26);
}

void InventoryScreen::BuildButtons(InventoryManager& inventory, engine::Transform& ui) {
    using Action = void (InventoryManager::*)();
    using Field = engine::Ref<engine::Button> InventoryManager::*;
    // Each button with the screen's field that holds it, if the screen shows or hides it.
    struct Control {
        const char* name;
        const char* caption;
        UiPlace place;
        Action action;
        Field field;
    };
    const std::array<Control, 10> controls{{
        {"BtnPrevious", "<", Bottom(-480.0f), &InventoryManager::Previous, nullptr},
        {"BtnNext", ">", Bottom(-290.0f), &InventoryManager::Next, nullptr},
        {"BtnBuyGold", "Buy", Bottom(-100.0f), &InventoryManager::Buy, &InventoryManager::btnBuyGold},
        {"BtnBuyGems", "Buy (Gems)", Bottom(90.0f), &InventoryManager::BuyWithGem, nullptr},
        {"BtnSelect", "Select", Bottom(280.0f), &InventoryManager::Buy, &InventoryManager::btnSelect},
        {"BtnEquip", "Equip", Bottom(470.0f), &InventoryManager::EquipWeapon, &InventoryManager::btnEquip},
        {"BtnPrimary", "Primary", RightRow(-500.0f), &InventoryManager::SetPrimaryWeapon,
         &InventoryManager::PrimaryButton},
        {"BtnSecondary", "Secondary", RightRow(-310.0f), &InventoryManager::SetSecondaryWeapon,
         &InventoryManager::SecondaryButton},
        {"BtnAddCash", "Cash", TopRow(285.0f), &InventoryManager::AddCashWatchVideo, nullptr},
        {"BtnPlay", "Play", RightRow(-120.0f), &InventoryManager::Play, nullptr},
    }};
    for (const Control& control : controls) {
        engine::Button* button =
            UiKit::ActionButton(control.name, ui, control.place, control.caption, inventory, control.action);
        if (control.field) inventory.*control.field = button;
    }
    UiKit::ActionButton("BtnBack", ui, MenuFrame::BackPlace(), "Back", inventory, &InventoryManager::BackToMenu);
    UiKit::PressButton(
        "BtnStore", ui, UiPlace{Vector2(0.0f, 0.0f), Vector2(120.0f, 130.0f), kInventoryButtonSize}, "Store", inventory,
        +[](InventoryManager& screen) { screen.Store(0); });
    engine::Button* unEquip = UiKit::UnboundButton("BtnUnEquip", ui, Bottom(470.0f), "Unequip");
    unEquip->gameObject().SetActive(false);
    inventory.btnUnEquip = unEquip;

    // The looks the mark buttons take for a locked weapon; held, not drawn.
    GameObject& looks = *UiKit::Group("Looks", ui);
    inventory.primaryDefaultSprite =
        UiKit::Picture("PrimaryDefault", looks.transform(), {}, Color::white, "primary_default");
    inventory.secondaryDefaultSprite =
        UiKit::Picture("SecondaryDefault", looks.transform(), {}, Color::white, "secondary_default");
    looks.SetActive(false);

    struct Video {
        const char* name;
        const char* caption;
        void (*reward)();
    };
    constexpr std::array<Video, 3> kVideos{{{"BtnFreeGold", "Free 100 Gold", &InventoryManager::RewardForWatchVideo},
                                            {"BtnFreeGrenade", "Free Grenade", &InventoryManager::GiveOneGrenade},
                                            {"BtnFreeMedkit", "Free Medkit", &InventoryManager::GiveOneMedikit}}};
    for (std::size_t n = 0; n < kVideos.size(); ++n) {
        RewardButtons::NetworkA(kVideos[n].name, ui, TopRow(-285.0f + 190.0f * static_cast<float>(n)),
                                kVideos[n].caption, {kVideos[n].reward});
    }
}
