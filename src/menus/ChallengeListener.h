#pragma once
// ChallengeListener: the challenges screen. On opening it lists every challenge as pending,
// ready to collect (moved to the top) or collected (moved to the bottom); collecting pays the
// challenge's gold and achievement points once its ladder has achieved it. A bar fills toward
// the full achievement scale, and the player enters the name the main menu shows: the entry
// opens by itself while no name is stored, and by the edit button later.

#include <string>
#include <string_view>
#include <vector>

#include "menus/Challange.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ChallengeListener final : public engine::Component {
public:
    // Achievement points that fill the bar.
    static constexpr int kFullAchievementPoints = 455;
    static constexpr float kDialogueSeconds = 2.5f;
    static constexpr std::string_view kNoNamePrompt = "Enter your name";

    engine::Ref<engine::Text> goldInGameText;
    engine::Ref<engine::Text> totalcollectedAchievements;
    engine::Ref<engine::Image> achievedFillBar;
    std::string theName;
    engine::Ref<engine::GameObject> nameInputField;
    engine::Ref<engine::GameObject> nameDisplayText;
    engine::Ref<engine::GameObject> NameInputPanel;
    engine::Ref<engine::GameObject> nameDialoguePanel;
    std::vector<Challange> elementsChallange;
    float fillRatio = 0.0f;

    void CollectReward(int achieve_num);
    void StoreName();
    void Back();
    void UpdateGoldAndAchievementPointsStatus();
    engine::Routine ShowDialogue(std::string msg);

    void Start() override;
    void LateUpdate() override;

private:
    void OpenRow(int n);
    void ShowName(std::string_view name) const;
    // The entry field's text: its input field's, else its own text's.
    std::string EnteredName() const;
    static void FindRowParts(Challange& challenge);
    static void ShowRowState(const Challange& challenge, bool collectable, bool collected);
};
