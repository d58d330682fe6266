#include "menus/ChallengeListener.h"

#include <algorithm>
#include <vector>

#include "device/SoundNames.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PreferenceBatch.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/InputField.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfileTotals.h"
#include "profile/ResourcePaths.h"
#include "screens/ScreenServices.h"
#include "screens/StoredCountText.h"

namespace {

// Row children: the collect button, the collected and pending marks, and the holders of the
// points and gold texts.
constexpr int kCollectButtonChild = 3;
// These are positions among the row's children, so a change to the order in the row template must
// be matched here.
constexpr int kCollectedMarkChild = 4;
constexpr int kPendingMarkChild = 5;
constexpr int kPointsChild = 6;
constexpr int kGoldChild = 7;

engine::GameObject* ChildObject(const engine::GameObject& row, int index) {
    engine::Transform* child = row.transform().GetChild(index);
    return child ? &child->gameObject() : nullptr;
}

// The text sits on the holder's own first child, not on the holder; a missing link anywhere on the
// way gives null.
engine::Text* FirstChildText(const engine::GameObject& row, int index) {
    engine::GameObject* holder = ChildObject(row, index);
    engine::Transform* first = holder ? holder->transform().GetChild(0) : nullptr;
    return first ? first->gameObject().GetComponent<engine::Text>() : nullptr;
}

engine::Text* TextOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

// The transform has no sibling order of its own to set: leaving the parent and joining it
// again puts a row last.
void MoveToBottom(engine::Transform& row) {
    engine::Transform* list = row.parent();
    if (!list) return;
    row.SetParent(nullptr, false);
    row.SetParent(list, false);
}

void MoveToTop(engine::Transform& row) {
    engine::Transform* list = row.parent();
    if (!list) return;
    // A copy of the children is needed, because each move below changes the list's own order.
    const std::vector<engine::Transform*> siblings = list->children();
    for (engine::Transform* sibling : siblings) {
        // Sending every other row to the bottom in turn leaves this one first and the rest in
        // their old order: for C in A B C D, the steps give B C D A, C D A B, then C A B D.
        if (sibling != &row) MoveToBottom(*sibling);
    }
}

bool IsSet(const std::string& key) { return engine::Prefs().GetInt(key, 0) == 1; }

// The prompt, stored by an empty entry where no name was, is not a name.
bool HasStoredName() {
    const std::string stored = engine::Prefs().GetString(Keys::inputname);
    return !stored.empty() && stored != ChallengeListener::kNoNamePrompt;
}

}  // namespace

void ChallengeListener::Start() {
    engine::PreferenceStore& prefs = engine::Prefs();
    ShowName(prefs.HasKey(Keys::inputname) ? prefs.GetString(Keys::inputname) : std::string(kNoNamePrompt));
    // The entry asks for a name only while there is none; the edit button opens it later.
    ScreenServices::SetActive(NameInputPanel, !HasStoredName());
    UpdateGoldAndAchievementPointsStatus();
    StoredCountText::Follow(goldInGameText, Keys::TotalGold);
    for (std::size_t n = 0; n < elementsChallange.size(); ++n) OpenRow(static_cast<int>(n));
}

// Ready to collect: the collect button, at the top. Collected: the collected mark, at the
// bottom. Otherwise the pending mark, in place.
void ChallengeListener::OpenRow(int n) {
    Challange& challenge = elementsChallange[static_cast<std::size_t>(n)];
    // The marks and texts used below are only known once this has run.
    FindRowParts(challenge);
    const bool achieved = IsSet(Keys::Chlng(n));
    // A collected flag counts only beside an achieved one; without it the row shows as pending.
    const bool collected = achieved && IsSet(Keys::Chlng_Collected(n));
    ShowRowState(challenge, achieved && !collected, collected);
    if (challenge.ChallangeSlot && achieved) {
        engine::Transform& row = challenge.ChallangeSlot->transform();
        if (collected) {
            MoveToBottom(row);
        } else {
            MoveToTop(row);
        }
    }
    ScreenServices::SetText(challenge.achievementText, challenge.achievementPoint);
    ScreenServices::SetText(challenge.goldText, challenge.goldReward);
}

void ChallengeListener::FindRowParts(Challange& challenge) {
    // Without a row object the parts keep the values they had.
    if (!challenge.ChallangeSlot) return;
    const engine::GameObject& row = *challenge.ChallangeSlot;
    challenge.collectRewardBtn = ChildObject(row, kCollectButtonChild);
    challenge.collectedBtn = ChildObject(row, kCollectedMarkChild);
    challenge.pendingBtn = ChildObject(row, kPendingMarkChild);
    challenge.achievementText = FirstChildText(row, kPointsChild);
    challenge.goldText = FirstChildText(row, kGoldChild);
}

void ChallengeListener::ShowRowState(const Challange& challenge, bool collectable, bool collected) {
    ScreenServices::SetActive(challenge.collectRewardBtn, collectable);
    ScreenServices::SetActive(challenge.collectedBtn, collected);
    // The caller never passes both flags as true, so exactly one of the three marks is shown.
    ScreenServices::SetActive(challenge.pendingBtn, !collectable && !collected);
}

void ChallengeListener::LateUpdate() {
    // Growing by 2 a second, the ratio reaches 1 after half a second, and the clamp below then
    // holds the bar at its target.
    fillRatio += 2.0f * engine::Time::deltaTime();
    if (!achievedFillBar) return;
    // Read afresh each frame, so points just collected move the bar at once. The casts keep the
    // fraction: 91 of 455 points gives 0.2, where integer division would give 0.
    const float target = static_cast<float>(engine::Prefs().GetInt(Keys::AchievementPoints, 0)) /
                         static_cast<float>(kFullAchievementPoints);
    achievedFillBar->SetFillAmount(target * std::clamp(fillRatio, 0.0f, 1.0f));
}

void ChallengeListener::CollectReward(int achieve_num) {
    // Only a row of the list has a collect button; any other number has nothing to pay.
    if (achieve_num < 0 || static_cast<std::size_t>(achieve_num) >= elementsChallange.size()) return;
    const Challange& challenge = elementsChallange[static_cast<std::size_t>(achieve_num)];
    ScreenServices::Play(Sounds::CollectChallenge);
    {
        // Paid and marked collected together, so a reward is never paid twice nor lost.
        const engine::PreferenceBatch batch(engine::Prefs());
        ProfileTotals::Add(Keys::TotalGold, challenge.goldReward);
        ProfileTotals::Add(Keys::AchievementPoints, challenge.achievementPoint);
        engine::Prefs().SetInt(Keys::Chlng_Collected(achieve_num), 1);
    }
    ScreenServices::SetActive(challenge.collectedBtn, true);
    ScreenServices::SetActive(challenge.collectRewardBtn, false);
    UpdateGoldAndAchievementPointsStatus();
}

void ChallengeListener::UpdateGoldAndAchievementPointsStatus() {
    ScreenServices::SetText(goldInGameText, engine::Prefs().GetInt(Keys::TotalGold, 0));
    ScreenServices::SetText(totalcollectedAchievements, engine::Prefs().GetInt(Keys::AchievementPoints, 0));
}

std::string ChallengeListener::EnteredName() const {
    if (!nameInputField) return {};
    // An input field's text is returned even when empty; the plain text is read only if the object
    // has no input field.
    if (const auto* field = nameInputField->GetComponent<engine::InputField>()) return field->text();
    const engine::Text* text = TextOf(nameInputField);
    return text ? text->text : std::string();
}

void ChallengeListener::ShowName(std::string_view name) const {
    if (engine::Text* label = TextOf(nameDisplayText)) label->text = std::string(name);
}

void ChallengeListener::StoreName() {
    theName = EnteredName();
    if (theName.empty()) {
        // A stored name stays. Without one the prompt is stored, so the main menu shows it.
        if (!HasStoredName()) {
            engine::Prefs().SetString(Keys::inputname, kNoNamePrompt);
            ShowName(kNoNamePrompt);
        }
        StartCoroutine(ShowDialogue("No name entered"), "ShowDialogue");
        return;
    }
    engine::Prefs().SetString(Keys::inputname, theName);
    ShowName(theName);
    ScreenServices::SetActive(NameInputPanel, false);
}

// The message is taken by value, so the coroutine owns its text whatever happens to the caller's
// string.
engine::Routine ChallengeListener::ShowDialogue(std::string msg) {
    ScreenServices::SetActive(nameDialoguePanel, true);
    if (engine::Text* text = ScreenServices::FirstChildText(nameDialoguePanel)) text->text = std::move(msg);
    // A newer message replaces the text but not the older wait: one started 2 seconds after the
    // first is taken down after half a second.
    co_await engine::WaitForSeconds(kDialogueSeconds);
    // The first message to run out ends the others and closes both panels.
    StopCoroutine("ShowDialogue");
    ScreenServices::SetActive(NameInputPanel, false);
    ScreenServices::SetActive(nameDialoguePanel, false);
}

void ChallengeListener::Back() {
    engine::Resources::Instantiate(Paths::MainMenu);
    engine::Object::Destroy(&gameObject());
}
