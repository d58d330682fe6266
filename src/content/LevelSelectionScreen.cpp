// Buttons of "Menus/LevelSelection" and "Menus/LevelSelectionMenu", by object name:
//   BtnSelectMode<m>                   one per mode of the mode table: choose the mode and show
//                                      its tab (refused while the mode is covered)
//   Mode<m>                            the tabs (not buttons), only the chosen one active
//   BtnLevel1 .. BtnLevel<n>           under each tab, one per level of its mode: start that
//                                      level of the tab's mode; child 0 is the unlocked look,
//                                      child 1 the locked look
//   Lock1 .. Lock<n>                   over a locked level: say which level opens it
//   BtnStore                           the store overlay
//   BtnRateUs                          the rating link
//   BtnBack                            the main menu

#include "content/LevelSelectionScreen.h"

#include <array>
#include <cstddef>

#include "content/MainMenuScreen.h"
#include "content/MenuFrame.h"
#include "menus/LevelSelectionListener.h"
#include "menus/ModeSelectionListner.h"
#include "menus/Modes.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/ModeTable.h"
#include "screens/ScreenServices.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// The mode column down the left, the level area beside it (both between the title row and the
// bottom row of buttons), the level grid inside the area.
constexpr int kColumns = 6;
const Vector2 kModeButtonSize(240.0f, 88.0f);
const Vector2 kLevelAreaSize(968.0f, 528.0f);
const Vector2 kLevelButtonSize(136.0f, 104.0f);
const Vector2 kGridInset(36.0f, 32.0f);
constexpr float kBandTop = UiKit::kMargin + UiKit::kButtonHeight + UiKit::kGap;
constexpr Color kLockColor{0.25f, 0.25f, 0.28f, 1.0f};
constexpr Color kCoverColor{0.05f, 0.05f, 0.06f, 1.0f};

// Modes count from 1 and tabs from 0. Mode 0 would wrap round to a huge slot that matches no tab.
constexpr std::size_t Slot(int mode) { return static_cast<std::size_t>(mode - 1); }

UiPlace LevelPlace(int index) {
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    const Vector2 pitch = kLevelButtonSize + Vector2(UiKit::kGap);
    return UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(kGridInset.x + pitch.x * column, -kGridInset.y - pitch.y * row),
                         kLevelButtonSize);
}

UiPlace ModePlace(int mode) {
    const float y = -kBandTop - (kModeButtonSize.y + UiKit::kGap) * static_cast<float>(mode - 1);
    return UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(UiKit::kMargin, y), kModeButtonSize);
}

UiPlace BottomRight(int fromRight) {
    const float x = -UiKit::kMargin - (180.0f + UiKit::kGap) * static_cast<float>(fromRight);
    return UiKit::Pinned(Vector2(1.0f, 0.0f), Vector2(x, UiKit::kMargin), Vector2(180.0f, UiKit::kButtonHeight));
}

// What opens a closed mode or a locked level, derived from the mode table and the level order.
std::string ModeHint(const MissionMode& mode) {
    const MissionMode& before = ModeTable::kModes.at(Slot(mode.number - 1));  // a closed mode is never the first
    return "Clear " + std::to_string(mode.levelsToOpen) + " levels of " + std::string(before.name) + " to unlock";
}

std::string LevelHint(int level) { return "Clear Level " + std::to_string(level - 1) + " to unlock"; }

void Say(const engine::Ref<GameObject>& message, std::string text) {
    ScreenServices::SetActive(message, true);
    if (engine::Text* shown = ScreenServices::FirstChildText(message)) shown->text = std::move(text);
}

// Switches the tabs in one pass, so the chosen one comes on and the others go off. References that
// no longer point to an object are skipped, and a mode without a tab hides them all.
void ShowOnly(const std::vector<engine::Ref<GameObject>>& tabs, int mode) {
    for (std::size_t slot = 0; slot < tabs.size(); ++slot) {
        if (tabs[slot]) tabs[slot]->SetActive(slot == Slot(mode));
    }
}

}  // namespace

GameObject* LevelSelectionScreen::Build(Variant variant) {
    const bool fromMenu = variant == Variant::FromMainMenu;
    GameObject* root = MenuFrame::Screen(fromMenu ? "LevelSelection" : "LevelSelectionMenu", ModeSelectionListner::kTag,
                                         fromMenu ? "Select Level" : "Missions");
    engine::Transform& parent = root->transform();
    auto* selection = root->AddComponent<LevelSelectionListener>();

    selection->totalGold = UiKit::Amount("TotalGold", parent, MenuFrame::CounterPlace(0), Currency::Gold, "0");
    const float areaLeft = UiKit::kMargin + kModeButtonSize.x + UiKit::kMargin;
    engine::Transform& levels =
        UiKit::Picture("LevelArea", parent,
                       UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(areaLeft, -kBandTop), kLevelAreaSize),
                       Color(0.0f, 0.0f, 0.0f, 0.3f))
            ->transform();
    // Under the level area, left of the bottom buttons: what opens a closed mode or level.
    const Message message = UiKit::MessagePanel(
        "LockMessage", parent,
        UiKit::Pinned(Vector2(0.0f), Vector2(areaLeft, UiKit::kMargin), Vector2(560.0f, UiKit::kButtonHeight)));
    Tabs tabs;
    for (const MissionMode& mode : ModeTable::kModes) tabs.push_back(BuildTab(*selection, levels, mode, message));
    ShowOnly(tabs, 1);
    for (const MissionMode& mode : ModeTable::kModes) BuildModeButton(*selection, parent, mode, tabs, message);

    UiKit::ActionButton("BtnBack", parent, MenuFrame::BackPlace(), "Back", *selection,
                        &LevelSelectionListener::BacktoMainMenu);
    UiKit::ActionButton("BtnStore", parent, BottomRight(0), "Store", *selection, &LevelSelectionListener::ShowStore);
    UiKit::PressButton(
        "BtnRateUs", parent, BottomRight(1), "Rate Us", *selection,
        +[](LevelSelectionListener& screen) { screen.RateUs(MainMenuScreen::kRateUsLink); });
    selection->loadingPanel = UiKit::LoadingPanel(parent);
    return root;
}

// A level button starts its own tab's mode: the tab is shown only for an open mode, and the
// mode is chosen again with the level so the level always belongs to the tab it sits on.
GameObject* LevelSelectionScreen::BuildTab(LevelSelectionListener& selection, engine::Transform& parent,
                                           const MissionMode& row, const Message& message) {
    const int mode = row.number;
    GameObject* tab = UiKit::Group("Mode" + std::to_string(mode), parent);
    Modes& record = selection.levelButtons;
    LevelSelectionListener* screen = &selection;
    for (int index = 0; index < row.levelCount; ++index) {
        const int level = index + 1;
        const UiPlace place = LevelPlace(index);
        engine::Button* button = UiKit::BareButton(
            "BtnLevel" + std::to_string(level), tab->transform(), place,
            [screen, mode, level] {
                if (!LevelSelectionListener::IsModeOpen(mode)) return;
                screen->SelectMode(mode);
                screen->SelectLevel(level);
            },
            screen);
        UiKit::Label("Unlocked", button->transform(), UiKit::Inside(place.size), std::to_string(level),
                     UiKit::kTitleFont);
        UiKit::Picture("Locked", button->transform(), UiKit::Inside(Vector2(48.0f)), kLockColor, "lock")
            ->raycastTarget = false;
        record.LevelButtons(mode).push_back(button);
        // The overlay is shown only while the level is locked: a press says what opens it.
        engine::Button* lock = UiKit::BareButton(
            "Lock" + std::to_string(level), tab->transform(), place,
            [message, level] { Say(message, LevelHint(level)); }, screen);
        UiKit::Picture("Padlock", lock->transform(), UiKit::Inside(Vector2(48.0f)), Color::gray, "lock")
            ->raycastTarget = false;
        record.LockOverlays(mode).push_back(&lock->gameObject());
    }
    if (row.levelsToOpen > 0) {
        Cover(selection, tab->transform(), mode,
              "Clear " + std::to_string(row.levelsToOpen) + " levels of mode " + std::to_string(mode - 1));
    }
    return tab;
}

void LevelSelectionScreen::BuildModeButton(LevelSelectionListener& selection, engine::Transform& parent,
                                           const MissionMode& row, const Tabs& tabs, const Message& message) {
    const int mode = row.number;
    LevelSelectionListener* screen = &selection;
    const UiPlace place = ModePlace(mode);
    const std::string hint = row.levelsToOpen > 0 ? ModeHint(row) : std::string();
    engine::Button* button = UiKit::MakeButton(
        "BtnSelectMode" + std::to_string(mode), parent, place, std::string(row.name),
        [screen, mode, tabs, message, hint] {
            screen->SelectMode(mode);
            if (LevelSelectionListener::IsModeOpen(mode)) {
                ShowOnly(tabs, mode);
                ScreenServices::SetActive(message, false);
            } else {
                Say(message, hint);
            }
        },
        screen);
    engine::Transform& inside = button->transform();
    // The caption in the upper half, the progress text and bar below it.
    auto* caption = inside.Find("Label")->GetComponent<engine::RectTransform>();
    caption->anchoredPosition = Vector2(0.0f, 18.0f);
    caption->sizeDelta = Vector2(place.size.x - UiKit::kGap, 40.0f);
    Modes& record = selection.levelButtons;
    record.ProgressTexts(mode).push_back(UiKit::Label(
        "Progress", inside, UiKit::Pinned(Vector2(0.5f, 0.0f), Vector2(0.0f, 20.0f), Vector2(200.0f, 28.0f)), "0%",
        UiKit::kBodyFont));
    const UiPlace bar = UiKit::Pinned(Vector2(0.5f, 0.0f), Vector2(0.0f, 10.0f), Vector2(200.0f, 8.0f));
    UiKit::Picture("ProgressTrack", inside, bar, UiKit::kProgressTrack)->raycastTarget = false;
    record.ProgressBars(mode).push_back(UiKit::Bar("ProgressBar", inside, bar, Color::green));
    if (row.levelsToOpen > 0) {
        // Over the progress, below the mode's name, which stays readable.
        Cover(selection, inside, mode, "Locked");
        auto* cover = inside.Find("Cover")->GetComponent<engine::RectTransform>();
        cover->anchorMax.y = 0.5f;
    }
}

void LevelSelectionScreen::Cover(LevelSelectionListener& selection, engine::Transform& parent, int mode,
                                 std::string caption) {
    // A press goes through to the mode's button, which refuses a closed mode and says what opens it.
    engine::Image* cover = UiKit::FullScreen("Cover", parent, kCoverColor);
    auto* label = UiKit::Label("Caption", cover->transform(), {}, std::move(caption), UiKit::kBodyFont)
                      ->GetComponent<engine::RectTransform>();
    label->anchorMin = Vector2(0.0f);
    label->anchorMax = Vector2(1.0f);
    label->sizeDelta = Vector2(-UiKit::kGap, 0.0f);
    selection.levelButtons.NextModeCovers(mode - 1).push_back(&cover->gameObject());
}
