#include "menus/InventoryManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/common.hpp>

#include "device/SoundNames.h"
#include "menus/MenuScreens.h"
#include "menus/StoreMenuListner.h"
#include "monetisation/AnalyticsEvents.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "profile/ChallengeLadder.h"
#include "profile/Constants.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "profile/ResourcePaths.h"
#include "profile/WeaponSlots.h"
#include "screens/ScreenServices.h"
#include "screens/StoredCountText.h"

namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

void GiveDefaultLook(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& look) {
    if (!button || !look) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite = look->sprite;
}

bool Owned(int index) { return engine::Prefs().GetInt(Keys::PlayerLock(index), 0) == 1; }

}  // namespace

std::string InventoryManager::NumberLabel(float value) {
    char label[48];
    const auto result = std::to_chars(label, label + sizeof label, value, std::chars_format::fixed);
    return std::string(label, result.ptr);
}

void InventoryManager::Awake() { Instance = this; }

void InventoryManager::Start() {
    Constants.currentMenuPanel = "Inventory";
    ScreenServices::SetActive(scrollView, false);
    engine::Time::SetTimeScale(1.0f);
    CreateFirstOpeningKeys();
    _TotalGold = static_cast<float>(engine::Prefs().GetInt(Keys::TotalGold, 0));
    _TotalGems = static_cast<float>(engine::Prefs().GetInt(Keys::TotalGems, 0));
    ScreenServices::SetText(TotalGold, NumberLabel(_TotalGold));
    ScreenServices::SetText(TotalGems, NumberLabel(_TotalGems));
    // Also what the store over the inventory pays while it is open.
    StoredCountText::Follow(TotalGold, Keys::TotalGold);
    StoredCountText::Follow(TotalGems, Keys::TotalGems);
    ShowCounts();
    if (!InStore(Index)) Index = StoreIndexFrom(Index, 1);
    ShowElement();
    ShowGun(Constants.inventoryGunNum);
    StartCoroutine(Highlighter(), "Highlighter");
}

// Fills in what a first opening needs; the lock of the last element is left missing (locked).
// Elements outside the store get their lock too: it reads locked, as they are never sold.
void InventoryManager::CreateFirstOpeningKeys() const {
    engine::PreferenceStore& prefs = engine::Prefs();
    const engine::PreferenceBatch batch(prefs);
    if (!prefs.HasKey(Keys::TotalGold)) prefs.SetInt(Keys::TotalGold, 0);
    if (!prefs.HasKey(Keys::PlayerLock(0))) {
        for (int n = 0; n < static_cast<int>(StoreElements.size()) - 1; ++n) {
            prefs.SetInt(Keys::PlayerLock(n), 0);
        }
        prefs.SetInt(Keys::PlayerLock(0), 1);
    }
    if (!prefs.HasKey(Keys::SelectedPlayer)) prefs.SetInt(Keys::SelectedPlayer, 0);
    prefs.SetInt(Keys::SecondaryWeaponIndex, -1);
    if (prefs.GetInt(Keys::FirstGrenade, 0) == 0) {
        prefs.SetInt(Keys::TotalGrenades, 1);
        prefs.SetInt(Keys::FirstGrenade, 1);
    }
}

// The counts are shown from the start so the texts never hold the template's placeholder.
void InventoryManager::ShowCounts() {
    ScreenServices::SetText(totalGranadesText, engine::Prefs().GetInt(Keys::TotalGrenades, 0));
    ScreenServices::SetText(totalMedikitsText, engine::Prefs().GetInt(Keys::TotalMedkits, 0));
}

bool InventoryManager::InStore(int element) const {
    return element >= 0 && element < static_cast<int>(StoreElements.size()) &&
           StoreElements[static_cast<std::size_t>(element)].inStore;
}

int InventoryManager::StoreWeaponCount() const {
    return static_cast<int>(std::ranges::count_if(StoreElements, &_StoreElementProperties::inStore));
}

// Null unless the selection is a store element, so nothing acts on one outside the store.
const _StoreElementProperties* InventoryManager::Selected() const {
    return InStore(Index) ? &StoreElements[static_cast<std::size_t>(Index)] : nullptr;
}

int InventoryManager::StoreIndexFrom(int from, int step) const {
    const int count = static_cast<int>(StoreElements.size());
    for (int tried = 0; tried < count; ++tried) {
        const int element = ((from + step * tried) % count + count) % count;
        if (InStore(element)) return element;
    }
    return -1;
}

void InventoryManager::Next() { Page(1); }

void InventoryManager::Previous() { Page(-1); }

void InventoryManager::Page(int step) {
    const int element = StoreIndexFrom(Index + step, step);
    if (element >= 0) Select(element);
}

// An element outside the list (a list button of another template) or outside the store keeps
// the selection.
void InventoryManager::ShowGun(int gunNumber) {
    ScreenServices::Play(Sounds::ItemSelectButton);
    if (InStore(gunNumber)) Select(gunNumber);
}

void InventoryManager::Select(int index) {
    OldIndex = Index;
    Index = index;
    ShowElement();
}

void InventoryManager::ShowElement() {
    if (OldIndex >= 0 && OldIndex < static_cast<int>(StoreElements.size()))
        ScreenServices::SetActive(StoreElements[static_cast<std::size_t>(OldIndex)]._Element, false);
    const _StoreElementProperties* element = Selected();
    if (!element) return;
    ScreenServices::SetText(_NameText, element->_Name);
    ScreenServices::SetText(_WeaponType, element->_WeaponType);
    ScreenServices::SetText(_ClipSize, element->_ClipSize + " / " + element->_TotalClipSize);
    ScreenServices::SetActive(element->_Element, true);
    ShowBuyState();
}

void InventoryManager::ShowBuyState() {
    SetShown(btnBuyGold, false);
    ScreenServices::SetActive(scrollView, true);
    fillRatio = 0.0f;
    if (Owned(Index)) {
        ShowOwned();
    } else {
        ShowLocked();
    }
}

void InventoryManager::ShowOwned() {
    ScreenServices::SetText(_PriceTextGold, "");
    SetShown(btnBuyGold, false);
    SetShown(btnSelect, true);
    SetShown(btnEquip, true);
    ScreenServices::SetActive(LockText, false);
    SetInteractable(PrimaryButton, true);
    SetInteractable(SecondaryButton, true);
    isBuy = false;
    // The first owned weapon the player ever sees becomes the primary one.
    if (engine::Prefs().GetInt(Keys::FirstTimePistolPrimary, 0) != 0) return;
    engine::Prefs().SetInt(Keys::FirstTimePistolPrimary, 1);
    SetPrimaryWeapon();
}

void InventoryManager::ShowLocked() {
    const _StoreElementProperties& element = *Selected();
    ScreenServices::SetText(_PriceTextGold, NumberLabel(element._PriceGold));
    SetShown(btnBuyGold, !element.isGold);
    SetShown(btnSelect, false);
    SetShown(btnEquip, false);
    ScreenServices::SetActive(LockText, true);
    isBuy = true;
    GiveDefaultLook(PrimaryButton, primaryDefaultSprite);
    GiveDefaultLook(SecondaryButton, secondaryDefaultSprite);
    SetInteractable(PrimaryButton, false);
    SetInteractable(SecondaryButton, false);
}

// A gold-marked element is sold for gems only, whatever calls this.
void InventoryManager::Buy() {
    const _StoreElementProperties* element = Selected();
    if (!element || SelectIfOwned() || element->isGold) return;
    const std::string name = element->_Name;
    if (Purchase(element->_PriceGold, _TotalGold, Keys::TotalGold, TotalGold))
        AnalyticsEvents::Log(AnalyticsEvents::GunPurchased(name));
}

void InventoryManager::BuyWithGem() {
    const _StoreElementProperties* element = Selected();
    if (!element || SelectIfOwned()) return;
    Purchase(element->_PriceGems, _TotalGems, Keys::TotalGems, TotalGems);
}

// Pressing a buy button on an owned element selects it.
bool InventoryManager::SelectIfOwned() {
    if (isBuy) return false;
    engine::Prefs().SetInt(Keys::SelectedPlayer, Index);
    return true;
}

// Both balances are reloaded first: a video reward may have paid into the store meanwhile.
bool InventoryManager::Purchase(float price, float& balance, std::string_view key,
                                const engine::Ref<engine::Text>& label) {
    engine::PreferenceStore& prefs = engine::Prefs();
    _TotalGold = static_cast<float>(prefs.GetInt(Keys::TotalGold, 0));
    _TotalGems = static_cast<float>(prefs.GetInt(Keys::TotalGems, 0));
    if (balance < price) {
        ScreenServices::Play(Sounds::DeniedButton);
        StopAllCoroutines();
        ShowMessage(kNotEnoughMessage);
        return false;
    }
    ScreenServices::Play(Sounds::BuyButton);
    // Paid from the stored balance in double precision: a float loses units at large balances.
    // What is left is stored rounded to the nearest unit, within the range of a stored integer.
    const double left = static_cast<double>(prefs.GetInt(key, 0)) - static_cast<double>(price);
    balance = static_cast<float>(left);
    ScreenServices::SetText(label, NumberLabel(balance));
    // The payment, the weapon and the purchase count are saved together or not at all.
    const engine::PreferenceBatch batch(prefs);
    prefs.SetInt(key, ProfileTotals::SaturatingSum(0, std::llround(left)));
    prefs.SetInt(Keys::PlayerLock(Index), 1);
    ShowElement();
    StopAllCoroutines();
    ShowMessage(kPurchasedMessage);
    ChallengeLadder::gunBuy.Count();
    return true;
}

// The equip button is only shown for an owned element; a locked one is never equipped.
void InventoryManager::EquipWeapon() {
    if (!Selected() || isBuy) return;
    ScreenServices::Play(Sounds::Equip);
    engine::Prefs().SetInt(Keys::PrimaryWeaponIndex, WeaponSlots::SlotOfElement(Index));
    StartCoroutine(Highlighter(), "Highlighter");
}

void InventoryManager::SetPrimaryWeapon() { SetMarks(&Keys::PrimaryWeapon); }

void InventoryManager::SetSecondaryWeapon() { SetMarks(&Keys::SecondaryWeapon); }

void InventoryManager::SetMarks(std::string (*markKey)(int)) {
    if (!Selected()) return;
    engine::PreferenceStore& prefs = engine::Prefs();
    const engine::PreferenceBatch batch(prefs);
    for (int n = 0; n < static_cast<int>(StoreElements.size()); ++n) prefs.SetInt(markKey(n), 0);
    prefs.SetInt(markKey(Index), 1);
    ShowBuyState();
}

engine::Routine InventoryManager::Highlighter() {
    co_await engine::WaitForSeconds(kHighlighterSeconds);
    const int entry = WeaponSlots::ElementOfSlot(engine::Prefs().GetInt(Keys::PrimaryWeaponIndex, 0));
    if (!InStore(entry) || entry >= static_cast<int>(weaponButtonsScrollview.size())) co_return;
    const engine::Ref<engine::GameObject>& button = weaponButtonsScrollview[static_cast<std::size_t>(entry)];
    if (!button || !highlighter) co_return;
    highlighter->SetActive(true);
    highlighter->transform().SetPosition(button->transform().position());
    // On screen the layout rectangle places an element: the highlighter takes the button's.
    auto* mark = highlighter->GetComponent<engine::RectTransform>();
    const auto* target = button->GetComponent<engine::RectTransform>();
    if (mark && target) {
        mark->anchorMin = target->anchorMin;
        mark->anchorMax = target->anchorMax;
        mark->pivot = target->pivot;
        mark->anchoredPosition = target->anchoredPosition;
    }
}

void InventoryManager::GiveOneGrenade() {
    ProfileTotals::Add(Keys::TotalGrenades, 1);
    if (Instance) Instance->ShowCounts();
}

void InventoryManager::GiveOneMedikit() {
    ProfileTotals::Add(Keys::TotalMedkits, 1);
    if (Instance) Instance->ShowCounts();
}

void InventoryManager::RewardForWatchVideo() {
    ProfileTotals::Add(Keys::TotalGold, kVideoGold);
    if (!Instance) return;
    Instance->_TotalGold = static_cast<float>(engine::Prefs().GetInt(Keys::TotalGold, 0));
    ScreenServices::SetText(Instance->TotalGold, NumberLabel(Instance->_TotalGold));
}

void InventoryManager::AddCashWatchVideo() {
    StopAllCoroutines();
    ShowMessage(kWatchVideoMessage);
}

void InventoryManager::Store(int num) {
    Constants.storePanelNumber = num;
    ScreenServices::Play(Sounds::SelectButton);
    // The balance shown here follows what the store paid.
    StoreMenuListner::Open([this] { UpdateCashStatus(); }, this);
}

void InventoryManager::Play() { MenuScreens::ReplaceTagged(kTag, Paths::ModeSelectionMenu); }

// A second press while the first is pending does not open a second main menu.
void InventoryManager::BackToMenu() {
    ScreenServices::Play(Sounds::BackButton);
    if (IsInvoking("LeaveToMenu")) return;
    Invoke(
        "LeaveToMenu", [this] { LeaveToMenu(); }, kBackSeconds);
}

void InventoryManager::LeaveToMenu() {
    Destroy(&gameObject());
    engine::Resources::Instantiate(Paths::MainMenu);
}

void InventoryManager::UpdateCashStatus() {
    ScreenServices::SetText(TotalGold, engine::Prefs().GetInt(Keys::TotalGold, 0));
    ScreenServices::SetText(TotalGems, engine::Prefs().GetInt(Keys::TotalGems, 0));
}

void InventoryManager::ShowMessage(std::string_view msg) {
    StartCoroutine(ShowDialogue(std::string(msg), false), "ShowDialogue");
}

engine::Routine InventoryManager::ShowDialogue(std::string msg, bool /*watchVideo*/) {
    ScreenServices::SetActive(_DialoguePanel, true);
    if (engine::Text* text = ScreenServices::FirstChildText(_DialoguePanel)) text->text = std::move(msg);
    co_await engine::WaitForSeconds(kDialogueSeconds);
    // The first message to run out ends every other one and takes the panel down.
    StopCoroutine("ShowDialogue");
    ScreenServices::SetActive(_DialoguePanel, false);
}

void InventoryManager::LateUpdate() {
    UpdateBars();
    MoveCamera();
}

void InventoryManager::UpdateBars() {
    fillRatio += kBarFillRate * engine::Time::deltaTime();
    const _StoreElementProperties* element = Selected();
    if (!element) return;
    const float t = std::clamp(fillRatio, 0.0f, 1.0f);
    if (damageBar) damageBar->SetValue(std::lerp(0.0f, element->Damage, t));
    if (accuracyBar) accuracyBar->SetValue(std::lerp(0.0f, element->Accuracy, t));
    if (clipSizeBar) clipSizeBar->SetValue(std::lerp(0.0f, element->ClipSize, t));
    if (reloadTimeBar) reloadTimeBar->SetValue(std::lerp(0.0f, element->Range, t));
}

// Pressing on the 3D view hides the interface and brings the camera in to the weapon.
void InventoryManager::MoveCamera() {
    ScreenServices::SetActive(uI, !screenTouched);
    const engine::Ref<engine::Transform>& target = screenTouched ? camEndPosition : camStartPosition;
    if (!cam || !target) return;
    const float step = std::clamp(engine::Time::deltaTime() * kCameraRate, 0.0f, 1.0f);
    engine::Transform& camera = cam->transform();
    camera.SetPosition(glm::mix(camera.position(), target->position(), step));
}
