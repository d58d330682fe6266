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
#include <optional>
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
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

const Vector2 kInventoryButtonSize(184.0f, UiKit::kButtonHeight);
const Vector2 kListButtonSize(352.0f, 48.0f);
const Vector2 kWeaponListSize(400.0f, 0.0f);  // its height spans the screen down to the bottom row
const Vector2 kDetailsSize(416.0f, 352.0f);
constexpr float kWeaponListPitch = 64.0f;  // a list button and the space below it
constexpr float kVideoRowTop = 128.0f;     // under the title row and the two balances
constexpr float kWeaponListTop = kVideoRowTop + UiKit::kButtonHeight + UiKit::kGap;
constexpr Color kHighlight{1.0f, 0.85f, 0.2f, 0.5f};
// The display objects stand in front of the camera's start; its end is close to the weapon.
const Vector3 kDisplayPosition(0.0f, 0.0f, 3.0f);
const Vector3 kCameraStart(0.0f, 0.3f, 0.0f);
const Vector3 kCameraEnd(0.0f, 0.1f, 1.8f);
constexpr std::array kWeaponColors{Color(0.3f, 0.32f, 0.3f), Color(0.2f, 0.2f, 0.25f), Color(0.45f, 0.3f, 0.2f),
                                   Color(0.35f, 0.38f, 0.28f)};

// The bottom row of paging and buying (six buttons centred), the row above it on the right
// (marks and play), and the row of video rewards under the title, from the left.
UiPlace Bottom(int column) {
    const float pitch = kInventoryButtonSize.x + UiKit::kGap;
    return UiPlace{Vector2(0.5f, 0.0f), Vector2(pitch * (static_cast<float>(column) - 2.5f), UiKit::kMargin),
                   kInventoryButtonSize, Vector2(0.5f, 0.0f)};
}
UiPlace RightRow(int fromRight) {
    const float x = -UiKit::kMargin - (kInventoryButtonSize.x + UiKit::kGap) * static_cast<float>(fromRight);
    return UiKit::Pinned(Vector2(1.0f, 0.0f), Vector2(x, UiKit::kMargin + kInventoryButtonSize.y + UiKit::kGap),
                         kInventoryButtonSize);
}
UiPlace TopRow(int column) {
    const float x = UiKit::kMargin + (kInventoryButtonSize.x + UiKit::kGap) * static_cast<float>(column);
    return UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(x, -kVideoRowTop), kInventoryButtonSize);
}
// A line of the details panel, `y` pixels from its top.
UiPlace DetailLine(float y, float height = 28.0f) {
    return UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, y), Vector2(kDetailsSize.x - 2.0f * UiKit::kGap, height));
}

// A price right of the lock's line, `y` pixels below it, with its currency's icon and `word`.
engine::Text* Price(const char* name, engine::Transform& lock, float y, Currency currency, const char* word) {
    engine::Text* price = UiKit::Amount(
        name, lock, UiPlace{Vector2(1.0f, 0.5f), Vector2(56.0f, y), Vector2(96.0f, 28.0f), Vector2(0.0f, 0.5f)},
        currency, "", UiKit::kBodyFont);
    UiKit::Label("Unit", price->transform(),
                 UiPlace{Vector2(1.0f, 0.5f), Vector2(8.0f, 0.0f), Vector2(64.0f, 28.0f), Vector2(0.0f, 0.5f)}, word,
                 UiKit::kBodyFont, UiKit::ColourOf(currency));
    return price;
}

engine::Text* Line(const char* name, engine::Transform& parent, float y) {
    return UiKit::Label(name, parent, DetailLine(y), "", UiKit::kBodyFont);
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
    UiKit::Label(
        "Title", ui->transform(),
        UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -UiKit::kMargin), Vector2(320.0f, UiKit::kButtonHeight)),
        "Inventory", UiKit::kTitleFont, Color::yellow);
    BuildWeaponList(*inventory, ui->transform());
    BuildDetails(*inventory, ui->transform());
    BuildButtons(*inventory, ui->transform());
    // Over the 3D view, clear of the list, the details and the buttons.
    inventory->_DialoguePanel =
        UiKit::MessagePanel("DialoguePanel", root->transform(),
                            UiPlace{Vector2(0.5f), Vector2(-24.0f, 96.0f), Vector2(352.0f, UiKit::kButtonHeight)});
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

// A scrolling column of list buttons, one per weapon of the store; the level's own slots get none
// (a null entry keeps the list in step with the elements).
void InventoryScreen::BuildWeaponList(InventoryManager& inventory, engine::Transform& ui) {
    const UiPlace area = UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(UiKit::kMargin, -kWeaponListTop), kWeaponListSize);
    GameObject& viewport = UiKit::Picture("WeaponList", ui, area, Color(0.0f, 0.0f, 0.0f, 0.4f))->gameObject();
    UiKit::SpanHeight(viewport, kWeaponListTop,
                      UiKit::kMargin + kInventoryButtonSize.y + UiKit::kGap);  // over the bottom row
    inventory.scrollView = &viewport;
    GameObject& list = *UiKit::Group("Content", viewport.transform());
    auto* scroll = viewport.AddComponent<engine::ScrollRect>();
    scroll->content = list.GetComponent<engine::RectTransform>();
    scroll->lineStep = kWeaponListPitch;
    InventoryManager* screen = &inventory;
    int shown = 0;
    for (int e = 0; e < static_cast<int>(inventory.StoreElements.size()); ++e) {
        const _StoreElementProperties& element = inventory.StoreElements[static_cast<std::size_t>(e)];
        if (!element.inStore) {
            inventory.weaponButtonsScrollview.emplace_back();
            continue;
        }
        const UiPlace place =
            UiKit::Pinned(Vector2(0.5f, 1.0f),
                          Vector2(0.0f, -UiKit::kGap - kWeaponListPitch * static_cast<float>(shown)), kListButtonSize);
        engine::Button* button = UiKit::MakeButton(
            "BtnShowGun" + std::to_string(e), list.transform(), place, element._Name,
            [screen, e] { screen->ShowGun(e); }, screen);
        inventory.weaponButtonsScrollview.push_back(&button->gameObject());
        ++shown;
    }
    engine::Image* highlighter = UiKit::Picture(
        "Highlighter", list.transform(),
        UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -UiKit::kGap), kListButtonSize), kHighlight, "highlight");
    highlighter->raycastTarget = false;
    highlighter->gameObject().SetActive(false);  // placed on the equipped weapon once the screen has opened
    inventory.highlighter = &highlighter->gameObject();
}

void InventoryScreen::BuildDetails(InventoryManager& inventory, engine::Transform& ui) {
    GameObject& details =
        UiKit::Picture("Details", ui,
                       UiKit::Pinned(Vector2(1.0f), Vector2(-UiKit::kMargin, -kWeaponListTop), kDetailsSize),
                       Color(0.0f, 0.0f, 0.0f, 0.4f))
            ->gameObject();
    engine::Transform& parent = details.transform();
    inventory._NameText = UiKit::Label("WeaponName", parent, DetailLine(-UiKit::kGap, 40.0f), "", UiKit::kHeadingFont);
    inventory._WeaponType = Line("WeaponType", parent, -60.0f);
    inventory._ClipSize = Line("ClipSize", parent, -92.0f);
    // A locked weapon's lines: "Locked", then its prices in gold and in gems, each with its icon
    // and its word beside the number. The prices belong to the lock's line, so they show exactly
    // while the weapon is locked.
    engine::Text* lock = UiKit::Label(
        "LockText", parent, UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(UiKit::kGap, -124.0f), Vector2(160.0f, 28.0f)),
        "", UiKit::kBodyFont);
    inventory.LockText = &lock->gameObject();
    inventory._PriceTextGold = Price("PriceGold", lock->transform(), 0.0f, Currency::Gold, "Gold");
    inventory._PriceTextGems = Price("PriceGems", lock->transform(), -32.0f, Currency::Gems, "Gems");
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
        const float y = -200.0f - 36.0f * static_cast<float>(row);
        UiKit::Label(std::string(kStats[row].name) + "Caption", parent,
                     UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(UiKit::kGap, y), Vector2(128.0f, 28.0f)),
                     kStats[row].name, UiKit::kBodyFont);
        inventory.*kStats[row].bar = UiKit::Gauge(
            std::string(kStats[row].name) + "Bar", parent,
            UiKit::Pinned(Vector2(1.0f, 1.0f), Vector2(-UiKit::kGap, y - 6.0f), Vector2(240.0f, 16.0f)), Color::green);
    }
    inventory.TotalGold = UiKit::Amount("TotalGold", ui, MenuFrame::CounterPlace(0), Currency::Gold, "0");
    inventory.TotalGems = UiKit::Amount("TotalGems", ui, MenuFrame::CounterPlace(1), Currency::Gems, "0");
    // The grenades and medkits held, each under its caption, right of the video row.
    const float x = UiKit::kMargin + (kInventoryButtonSize.x + UiKit::kGap) * 4.0f;
    const Vector2 captionSize(112.0f, 28.0f);
    const Vector2 countSize(56.0f, 28.0f);
    struct Count {
        const char* caption;
        const char* name;
        engine::Ref<engine::Text> InventoryManager::*text;
    };
    constexpr std::array<Count, 2> kCounts{{{"Grenades", "TotalGrenades", &InventoryManager::totalGranadesText},
                                            {"Medkits", "TotalMedkits", &InventoryManager::totalMedikitsText}}};
    for (std::size_t row = 0; row < kCounts.size(); ++row) {
        const float y = -kVideoRowTop - captionSize.y * static_cast<float>(row);
        UiKit::Label(std::string(kCounts[row].caption) + "Caption", ui,
                     UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(x, y), captionSize), kCounts[row].caption,
                     UiKit::kBodyFont);
        inventory.*kCounts[row].text = UiKit::Label(
            kCounts[row].name, ui, UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(x + captionSize.x, y), countSize), "0",
            UiKit::kBodyFont);
    }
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
        std::optional<Currency> currency = std::nullopt;  // what it costs or pays
    };
    const std::array<Control, 10> controls{{
        {"BtnPrevious", "<", Bottom(0), &InventoryManager::Previous, nullptr},
        {"BtnNext", ">", Bottom(1), &InventoryManager::Next, nullptr},
        {"BtnBuyGold", "Buy", Bottom(2), &InventoryManager::Buy, &InventoryManager::btnBuyGold, Currency::Gold},
        {"BtnBuyGems", "Buy (Gems)", Bottom(3), &InventoryManager::BuyWithGem, nullptr, Currency::Gems},
        {"BtnSelect", "Select", Bottom(4), &InventoryManager::Buy, &InventoryManager::btnSelect},
        {"BtnEquip", "Equip", Bottom(5), &InventoryManager::EquipWeapon, &InventoryManager::btnEquip},
        {"BtnPrimary", "Primary", RightRow(2), &InventoryManager::SetPrimaryWeapon, &InventoryManager::PrimaryButton},
        {"BtnSecondary", "Secondary", RightRow(1), &InventoryManager::SetSecondaryWeapon,
         &InventoryManager::SecondaryButton},
        {"BtnAddCash", "Cash", TopRow(3), &InventoryManager::AddCashWatchVideo, nullptr, Currency::Cash},
        {"BtnPlay", "Play", RightRow(0), &InventoryManager::Play, nullptr},
    }};
    for (const Control& control : controls) {
        engine::Button* button =
            UiKit::ActionButton(control.name, ui, control.place, control.caption, inventory, control.action);
        if (control.field) inventory.*control.field = button;
        if (control.currency) UiKit::CurrencyIcon(*button, *control.currency);
    }
    UiKit::ActionButton("BtnBack", ui, MenuFrame::BackPlace(), "Back", inventory, &InventoryManager::BackToMenu);
    UiKit::PressButton(
        "BtnStore", ui, UiKit::Pinned(Vector2(1.0f), Vector2(-UiKit::kMargin, -kVideoRowTop), kInventoryButtonSize),
        "Store", inventory, +[](InventoryManager& screen) { screen.Store(0); });
    engine::Button* unEquip = UiKit::UnboundButton("BtnUnEquip", ui, Bottom(5), "Unequip");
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
        RewardButtons::NetworkA(kVideos[n].name, ui, TopRow(static_cast<int>(n)), kVideos[n].caption,
                                {kVideos[n].reward});
    }
}
