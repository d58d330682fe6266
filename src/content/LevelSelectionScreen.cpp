// Buttons of "Menus/LevelSelection" and "Menus/LevelSelectionMenu", by object name:
//   BtnSelectMode<m>                   one per mode of the mode table: choose the mode and show
//                                      its tab (refused while the mode is covered)
//   Mode<m>                            the tabs (not buttons), only the chosen one active
//   BtnLevel1 .. BtnLevel<n>           under each tab, one per level of its mode: start that
//                                      level of the tab's mode; child 0 is the unlocked look,
//                                      child 1 the locked look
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
#include "platform/ui/Text.h"
#include "profile/ModeTable.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kColumns = 6;
const Vector2 kLevelButtonSize(110.0f, 90.0f);
const Vector2 kModeButtonSize(220.0f, 96.0f);
constexpr Color kLockColor{0.25f, 0.25f, 0.28f, 0.85f};
constexpr Color kCoverColor{0.05f, 0.05f, 0.06f, 0.92f};

constexpr std::size_t Slot(int mode) { return static_cast<std::size_t>(mode - 1); }

UiPlace LevelPlace(int index) {
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    return UiPlace{Vector2(0.0f, 1.0f), Vector2(70.0f + 125.0f * column, -55.0f - 105.0f * row), kLevelButtonSize};
}

UiPlace ModePlace(int mode) {
    return UiPlace{Vector2(0.0f, 0.82f), Vector2(140.0f, -106.0f * static_cast<float>(mode - 1)), kModeButtonSize};
}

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

    selection->totalGold = UiKit::Label("TotalGold", parent,
                                        UiPlace{Vector2(1.0f, 1.0f), Vector2(-150.0f, -50.0f), Vector2(240.0f, 44.0f)},
                                        "0", 30, MenuFrame::kGold);
    engine::Transform& levels =
        UiKit::Picture("LevelArea", parent, UiPlace{Vector2(0.62f, 0.45f), Vector2(0.0f), Vector2(780.0f, 460.0f)},
                       Color(0.0f, 0.0f, 0.0f, 0.3f))
            ->transform();
    Tabs tabs;
    for (const MissionMode& mode : ModeTable::kModes) tabs.push_back(BuildTab(*selection, levels, mode));
    ShowOnly(tabs, 1);
    for (const MissionMode& mode : ModeTable::kModes) BuildModeButton(*selection, parent, mode, tabs);

    UiKit::ActionButton("BtnBack", parent, MenuFrame::BackPlace(), "Back", *selection,
                        &LevelSelectionListener::BacktoMainMenu);
    UiKit::ActionButton("BtnStore", parent,
                        UiPlace{Vector2(1.0f, 0.0f), Vector2(-120.0f, 60.0f), Vector2(180.0f, 64.0f)}, "Store",
                        *selection, &LevelSelectionListener::ShowStore);
    UiKit::PressButton(
        "BtnRateUs", parent, UiPlace{Vector2(1.0f, 0.0f), Vector2(-320.0f, 60.0f), Vector2(180.0f, 64.0f)}, "Rate Us",
        *selection, +[](LevelSelectionListener& screen) { screen.RateUs(MainMenuScreen::kRateUsLink); });
    selection->loadingPanel = UiKit::LoadingPanel(parent);
    return root;
}

// A level button starts its own tab's mode: the tab is shown only for an open mode, and the
// mode is chosen again with the level so the level always belongs to the tab it sits on.
GameObject* LevelSelectionScreen::BuildTab(LevelSelectionListener& selection, engine::Transform& parent,
                                           const MissionMode& row) {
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
        const UiPlace inside{Vector2(0.5f), Vector2(0.0f), place.size};
        UiKit::Label("Unlocked", button->transform(), inside, std::to_string(level), 36);
        UiKit::Picture("Locked", button->transform(), inside, kLockColor, "lock")->raycastTarget = false;
        record.LevelButtons(mode).push_back(button);
        record.LockOverlays(mode).push_back(
            &UiKit::Picture("Lock" + std::to_string(level), tab->transform(), place, kLockColor, "lock")->gameObject());
    }
    if (row.levelsToOpen > 0) {
        Cover(selection, tab->transform(), mode,
              "Clear " + std::to_string(row.levelsToOpen) + " levels of mode " + std::to_string(mode - 1));
    }
    return tab;
}

void LevelSelectionScreen::BuildModeButton(LevelSelectionListener& selection, engine::Transform& parent,
                                           const MissionMode& row, const Tabs& tabs) {
    const int mode = row.number;
    LevelSelectionListener* screen = &selection;
    const UiPlace place = ModePlace(mode);
    engine::Button* button = UiKit::MakeButton(
        "BtnSelectMode" + std::to_string(mode), parent, place, std::string(row.name),
        [screen, mode, tabs] {
            screen->SelectMode(mode);
            if (LevelSelectionListener::IsModeOpen(mode)) ShowOnly(tabs, mode);
        },
        screen);
    engine::Transform& inside = button->transform();
    Modes& record = selection.levelButtons;
    record.ProgressTexts(mode).push_back(UiKit::Label(
        "Progress", inside, UiPlace{Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f), Vector2(200.0f, 30.0f)}, "0%", 22));
    const UiPlace bar{Vector2(0.5f, 0.0f), Vector2(0.0f, 10.0f), Vector2(200.0f, 10.0f)};
    UiKit::Picture("ProgressTrack", inside, bar, UiKit::kProgressTrack)->raycastTarget = false;
    record.ProgressBars(mode).push_back(UiKit::Bar("ProgressBar", inside, bar, Color::green));
    if (row.levelsToOpen > 0) Cover(selection, inside, mode, "Locked");
}

void LevelSelectionScreen::Cover(LevelSelectionListener& selection, engine::Transform& parent, int mode,
                                 std::string caption) {
    engine::Image* cover = UiKit::FullScreen("Cover", parent, kCoverColor);
    cover->raycastTarget = true;  // a closed mode takes no taps
    UiKit::Label("Caption", cover->transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(400.0f, 40.0f)},
                 std::move(caption), 24);
    selection.levelButtons.NextModeCovers(mode - 1).push_back(&cover->gameObject());
}
