#include "menus/LevelSelectionListener.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "device/SoundNames.h"
#include "menus/MenuScreens.h"
#include "menus/StoreMenuListner.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/kits/SceneLoaderKit.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "profile/Constants.h"
#include "profile/ModeTable.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "profile/ResourcePaths.h"
#include "screens/ScreenServices.h"
#include "screens/StoredCountText.h"

namespace {

constexpr std::array kCompletedLevels{
    &LevelSelectionListener::completedLevelsM1, &LevelSelectionListener::completedLevelsM2,
    &LevelSelectionListener::completedLevelsM3, &LevelSelectionListener::completedLevelsM4,
    &LevelSelectionListener::completedLevelsM5};
static_assert(kCompletedLevels.size() == ModeTable::kModeCount);

// The single source for locks, covers, percentages and the checks on starting, so what is shown
// and what is allowed rest on the same number.
int UnlockedLevels(int mode) { return ProfileTotals::LevelCount(Keys::UnlockedLevelsM(mode)); }

// A mode's progress in percent: the steps from its first level to the highest unlocked, of the
// steps from its first to its last; a count past the last goes past 100.
float ProgressOf(const MissionMode& mode) {
    const auto steps = static_cast<float>(mode.levelCount - 1);
    return static_cast<float>(std::max(UnlockedLevels(mode.number), 1) - 1) / steps * 100.0f;
}

// A button built without that child is passed over.
void SetChildActive(const engine::GameObject& parent, int index, bool active) {
    if (engine::Transform* child = parent.transform().GetChild(index)) child->gameObject().SetActive(active);
}

template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    // A negative index turns into a huge unsigned value, so the one comparison below rejects both
    // ends. Lists of unequal length and empty entries come back as null.
    const auto slot = static_cast<std::size_t>(index);
    return slot < list.size() ? list[slot].Get() : nullptr;
}

}  // namespace

bool LevelSelectionListener::IsModeOpen(int mode) {
    const MissionMode* row = ModeTable::Find(mode);
    if (!row) return false;
    return row->levelsToOpen == 0 || UnlockedLevels(mode - 1) > row->levelsToOpen;
}

void LevelSelectionListener::Awake() { Instance = this; }

void LevelSelectionListener::Start() {
    Constants.currentMenuPanel = "LevelSelection";
    ++Constants.dealPanelCounter;
    UpdateCashStatus();
    StoredCountText::Follow(totalGold, Keys::TotalGold);
    // Computed before the level profile exists, so the very first opening shows 0%.
    SetProgressBarValues();
    CreateLevelProfile();
    ShowLockStates();
}

// The level keys of every mode are saved in one transaction, mode 1's level pointer, which marks
// them created, written last.
void LevelSelectionListener::CreateLevelProfile() {
    engine::PreferenceStore& prefs = engine::Prefs();
    const engine::PreferenceBatch batch(prefs);
    // These two keys are checked one by one and ahead of the early return, so a profile that
    // already has its mode keys still gets them if they are absent.
    if (!prefs.HasKey(Keys::lastSelectedLevel)) prefs.SetInt(Keys::lastSelectedLevel, 0);
    if (!prefs.HasKey(Keys::HighlighterLevelNumber)) prefs.SetInt(Keys::HighlighterLevelNumber, 1);
    // Existing progress ends the work here; going on would set every mode back to level 1.
    if (prefs.HasKey(Keys::CurrentLevelM(1))) return;
    for (int mode = 1; mode <= Modes::kModeCount; ++mode) prefs.SetInt(Keys::UnlockedLevelsM(mode), 1);
    // Counts downwards so that mode 1, the marker tested above, comes last.
    for (int mode = Modes::kModeCount; mode >= 1; --mode) prefs.SetInt(Keys::CurrentLevelM(mode), 1);
    Constants.selectedLevel = 1;
}

// Expects a mode from 1 to 5; the checked access throws for any other number instead of touching a
// wrong field.
float& LevelSelectionListener::CompletedLevels(int mode) {
    return this->*kCompletedLevels.at(static_cast<std::size_t>(mode - 1));
}

void LevelSelectionListener::SetProgressBarValues() {
    for (const MissionMode& row : ModeTable::kModes) {
        const int mode = row.number;
        const float percent = ProgressOf(row);
        CompletedLevels(mode) = percent;
        for (const auto& text : levelButtons.ProgressTexts(mode)) {
            ScreenServices::SetText(text, std::to_string(std::lround(percent)) + "%");
        }
    }
}

// Every level button shows whether it is unlocked, and the covers over each mode show whether
// it is still closed.
void LevelSelectionListener::ShowLockStates() const {
    for (int mode = 1; mode <= Modes::kModeCount; ++mode) {
        const int unlocked = UnlockedLevels(mode);
        const int buttons = static_cast<int>(levelButtons.LevelButtons(mode).size());
        // Buttons are listed from level 1, so index 0 is level 1: with 3 unlocked, indexes 0 to 2
        // are open.
        for (int index = 0; index < buttons; ++index) ShowLevelButton(mode, index, unlocked >= index + 1);
        // For the last mode this asks about a mode that does not exist and gets false, so covers
        // listed there stay up.
        const bool nextOpen = IsModeOpen(mode + 1);
        for (const auto& cover : levelButtons.NextModeCovers(mode)) ScreenServices::SetActive(cover, !nextOpen);
    }
}

void LevelSelectionListener::ShowLevelButton(int mode, int index, bool unlocked) const {
    // Set before the button is looked up, so a slot with an overlay but no button still shows its
    // lock.
    ScreenServices::SetActive(At(levelButtons.LockOverlays(mode), index), !unlocked);
    engine::Button* button = At(levelButtons.LevelButtons(mode), index);
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetEnabled(unlocked);
    // Child 0 is the unlocked look and child 1 the locked one; exactly one of the two is switched
    // on, so their order in the button must be kept.
    SetChildActive(button->gameObject(), 0, unlocked);
    SetChildActive(button->gameObject(), 1, !unlocked);
    button->interactable = unlocked;
}

void LevelSelectionListener::LateUpdate() {
    // One running ratio serves all modes, so their bars fill in step from the moment the screen
    // opens.
    fillRatio += engine::Time::deltaTime() * MenuScreens::kBarFillRate;
    for (int mode = 1; mode <= Modes::kModeCount; ++mode) {
        const float fill = MenuScreens::BarFill(CompletedLevels(mode), fillRatio);
        for (const auto& bar : levelButtons.ProgressBars(mode)) {
            if (bar) bar->SetFillAmount(fill);
        }
    }
}

// A closed mode cannot be chosen, whichever way the call comes.
void LevelSelectionListener::SelectMode(int modeNo) {
    if (starting_ || !IsModeOpen(modeNo)) return;
    Constants.selectedMode = modeNo;
    if (const std::optional<std::string_view> scene = ModeTable::LevelSceneOf(modeNo)) sceneName = *scene;
}

// A level starts only from a mode chosen on this screen and only when the mode has it unlocked.
void LevelSelectionListener::SelectLevel(int lvlNo) {
    if (starting_ || sceneName.empty() || lvlNo < 1 || lvlNo > UnlockedLevels(Constants.selectedMode)) return;
    ScreenServices::Play(Sounds::PlayButton);
    Constants.selectedLevel = lvlNo;
    starting_ = true;
    StartCoroutine(StartLevel(sceneName), "StartLevel");
}

// Takes the scene name by value because the coroutine uses it long after the call that started it.
engine::Routine LevelSelectionListener::StartLevel(std::string scene) {
    // Stored counting from zero: level 3 is saved as 2.
    engine::Prefs().SetInt(Keys::lastSelectedLevel, Constants.selectedLevel - 1);
    ScreenServices::SetActive(loadingPanel, true);
    co_await engine::WaitForSecondsRealtime(kStartStepSeconds);
    co_await engine::WaitForSecondsRealtime(kStartStepSeconds);
    if (engine::SceneManager::GetBuildIndex(scene) < 0) {
        // A level scene missing from the build: the screen stays usable instead of loading forever.
        engine::Debug::LogError("Level selection: the level scene '{}' is not in the build", scene);
        ScreenServices::SetActive(loadingPanel, false);
        // Reopens SelectMode and SelectLevel, which would otherwise ignore all input after the
        // failed start.
        starting_ = false;
        co_return;
    }
    engine::SceneLoaderKit::Shared().LoadScene(std::move(scene));
}

void LevelSelectionListener::ShowStore() {
    ScreenServices::Play(Sounds::SelectButton);
    // The balance shown here follows what the store paid.
    StoreMenuListner::Open([this] { UpdateCashStatus(); }, this);
}

void LevelSelectionListener::BacktoMainMenu() {
    ScreenServices::Play(Sounds::BackButton);
    engine::Resources::Instantiate(Paths::MainMenu);
    Destroy(&gameObject());
}

void LevelSelectionListener::RateUs(std::string_view str) {
    ScreenServices::Play(Sounds::PlayButton);
    MenuScreens::OpenLink(str);
}

// Reads the stored balance anew, so a caller must save a payment before calling it.
void LevelSelectionListener::UpdateCashStatus() {
    ScreenServices::SetText(totalGold, engine::Prefs().GetInt(Keys::TotalGold, 0));
}
