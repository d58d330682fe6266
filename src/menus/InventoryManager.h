#pragma once
// InventoryManager: the weapon screen. The player pages through the store elements, buys a
// locked one with gold or gems, equips an owned one as the weapon carried into levels
// ("PrimaryWeaponIndex", the element's slot) and marks primary and secondary weapons. It also
// pays the screen's video rewards and gives the first grenade. Its root carries the tag
// "InventoryMenu".
// Elements marked not in the store (the level's fixed weapon slots) are passed over everywhere:
// paging skips them, and they are never shown, sold, equipped, marked or highlighted; their
// entries of `weaponButtonsScrollview` may be null.

#include <string>
#include <string_view>
#include <vector>

#include "menus/_StoreElementProperties.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class InventoryManager final : public engine::Component {
public:
    static constexpr std::string_view kTag = "InventoryMenu";
    static constexpr std::string_view kPurchasedMessage = "Purchased!";
    static constexpr std::string_view kNotEnoughMessage = "Not Enough Coins!";
    static constexpr std::string_view kWatchVideoMessage = "Watch to Get Cash";
    static constexpr float kDialogueSeconds = 3.0f;
    static constexpr float kHighlighterSeconds = 0.5f;
    static constexpr float kBackSeconds = 0.3f;
    static constexpr int kVideoGold = 100;
    // The stat bars fill in half a second; the preview camera closes a quarter of its way per
    // 1/16 second.
    static constexpr float kBarFillRate = 2.0f;
    static constexpr float kCameraRate = 4.0f;

    // The inventory opened last.
    static inline engine::Ref<InventoryManager> Instance;

    float _TotalGold = 0.0f;
    float _TotalGems = 0.0f;
    int Index = 0;
    int OldIndex = 0;
    bool isBuy = false;
    engine::Ref<engine::Text> TotalGold;
    engine::Ref<engine::Text> TotalGems;
    engine::Ref<engine::Text> _NameText;
    engine::Ref<engine::Text> _WeaponType;
    engine::Ref<engine::Text> _ClipSize;
    engine::Ref<engine::Text> _PriceTextGold;
    engine::Ref<engine::Text> _PriceTextGems;  // what the gems button asks: shown beside the gold price
    engine::Ref<engine::Button> btnBuyGold;
    engine::Ref<engine::Button> btnEquip;
    engine::Ref<engine::Button> btnUnEquip;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::GameObject> LockText;
    engine::Ref<engine::GameObject> _DialoguePanel;
    engine::Ref<engine::GameObject> scrollView;
    engine::Ref<engine::Text> totalGranadesText;
    engine::Ref<engine::Text> totalMedikitsText;
    engine::Ref<engine::Button> PrimaryButton;
    engine::Ref<engine::Button> SecondaryButton;
    engine::Ref<engine::Image> primaryDefaultSprite;
    engine::Ref<engine::Image> secondaryDefaultSprite;
    engine::Ref<engine::Slider> accuracyBar;
    engine::Ref<engine::Slider> damageBar;
    engine::Ref<engine::Slider> clipSizeBar;
    engine::Ref<engine::Slider> reloadTimeBar;
    bool screenTouched = false;
    engine::Ref<engine::GameObject> uI;
    engine::Ref<engine::GameObject> cam;
    engine::Ref<engine::Transform> camStartPosition;
    engine::Ref<engine::Transform> camEndPosition;
    float fillRatio = 0.0f;
    engine::Ref<engine::GameObject> highlighter;
    std::vector<engine::Ref<engine::GameObject>> weaponButtonsScrollview;
    std::vector<_StoreElementProperties> StoreElements;

    // A price or balance as the screen shows it: no decimals when it is whole.
    static std::string NumberLabel(float value);
    // The weapons the store offers: the elements in the store.
    int StoreWeaponCount() const;

    void Next();
    void Previous();
    void ShowGun(int gunNumber);
    void Buy();
    void BuyWithGem();
    void EquipWeapon();
    void SetPrimaryWeapon();
    void SetSecondaryWeapon();
    // Reward actions of the screen's videos: paid whether or not the screen is still open, and
    // shown on the open one.
    static void GiveOneGrenade();
    static void GiveOneMedikit();
    static void RewardForWatchVideo();
    void AddCashWatchVideo();
    void PointerDown() { screenTouched = true; }
    void PointerUP() { screenTouched = false; }
    void Store(int num);
    void Play();
    void BackToMenu();
    void UpdateCashStatus();
    engine::Routine ShowDialogue(std::string msg, bool watchVideo);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void CreateFirstOpeningKeys() const;
    bool InStore(int element) const;
    // The first store element from `from` on, going `step` at a time and wrapping at the ends;
    // -1 when the list has none.
    int StoreIndexFrom(int from, int step) const;
    void Page(int step);
    void ShowCounts();
    void Select(int index);
    void ShowElement();
    void ShowBuyState();
    void ShowOwned();
    void ShowLocked();
    bool SelectIfOwned();
    void SetMarks(std::string (*markKey)(int));
    // Pays `price` out of `balance` (the screen's copy of the store's `key`, shown in `label`)
    // and unlocks the selected element; false when the balance is short.
    bool Purchase(float price, float& balance, std::string_view key, const engine::Ref<engine::Text>& label);
    void ShowMessage(std::string_view msg);
    void UpdateBars();
    void MoveCamera();
    void LeaveToMenu();
    const _StoreElementProperties* Selected() const;
    engine::Routine Highlighter();
};
