// Buttons of "Menus/ChallengePanel", by object name:
//   BtnCollect     child 3 of each challenge row ("Challenge0" .. "Challenge22" under "Rows"):
//                  collects that challenge's reward; shown only while it is ready
//   BtnEditName    opens the name entry again
//   BtnStoreName   in the name entry ("NameInputPanel", field "NameInput"): stores the name
//   BtnBack        the main menu

#include "content/ChallengeScreen.h"

#include <string>

#include "content/ChallengeList.h"
#include "content/MenuFrame.h"
#include "content/VerticalStack.h"
#include "menus/ChallengeListener.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr float kRowHeight = 60.0f;
const Vector2 kRowSize(900.0f, 54.0f);
constexpr Color kRowColor{0.12f, 0.14f, 0.17f, 0.95f};

UiPlace InRow(float x, float width) { return UiPlace{Vector2(0.0f, 0.5f), Vector2(x, 0.0f), Vector2(width, 48.0f)}; }

// A small picture with a value text as its first child.
void ValueHolder(const char* name, engine::Transform& row, float x, Color color) {
    engine::Image* holder = UiKit::Picture(name, row, InRow(x, 110.0f), color, name);
    UiKit::Label("Value", holder->transform(), UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(110.0f, 48.0f)}, "0", 24);
}

}  // namespace

GameObject* ChallengeScreen::Build() {
    GameObject* root = MenuFrame::Screen("ChallengePanel", {}, "Challenges");
    engine::Transform& parent = root->transform();
    auto* screen = root->AddComponent<ChallengeListener>();
    screen->goldInGameText = UiKit::Label(
        "TotalGold", parent, UiPlace{Vector2(1.0f, 1.0f), Vector2(-150.0f, -40.0f), Vector2(240.0f, 40.0f)}, "0", 30,
        MenuFrame::kGold);
    screen->totalcollectedAchievements =
        UiKit::Label("AchievementPoints", parent,
                     UiPlace{Vector2(1.0f, 1.0f), Vector2(-150.0f, -85.0f), Vector2(240.0f, 40.0f)}, "0", 30);
    const UiPlace bar{Vector2(0.5f, 0.84f), Vector2(0.0f), Vector2(700.0f, 22.0f)};
    UiKit::Picture("AchievementTrack", parent, bar, UiKit::kProgressTrack)->raycastTarget = false;
    screen->achievedFillBar = UiKit::Bar("AchievementBar", parent, bar, Color::green);

    GameObject* list =
        UiKit::Group("Rows", UiKit::Picture("ScrollView", parent,
                                            UiPlace{Vector2(0.5f, 0.42f), Vector2(0.0f), Vector2(920.0f, 500.0f)},
                                            Color(0.0f, 0.0f, 0.0f, 0.3f))
                                 ->transform());
    list->AddComponent<VerticalStack>()->rowSpacing = kRowHeight;
    screen->elementsChallange = ChallengeList::Challenges();
    for (int n = 0; n < static_cast<int>(screen->elementsChallange.size()); ++n) {
        screen->elementsChallange[static_cast<std::size_t>(n)].ChallangeSlot = BuildRow(*screen, list->transform(), n);
    }
    BuildNameEntry(*screen, parent);
    UiKit::ActionButton("BtnBack", parent, MenuFrame::BackPlace(), "Back", *screen, &ChallengeListener::Back);
    screen->nameDialoguePanel = UiKit::MessagePanel(
        "DialoguePanel", parent, UiPlace{Vector2(0.5f, 0.5f), Vector2(0.0f), Vector2(640.0f, 90.0f)});
    return root;
}

GameObject* ChallengeScreen::BuildRow(ChallengeListener& screen, engine::Transform& list, int n) {
    const Challange& challenge = screen.elementsChallange[static_cast<std::size_t>(n)];
    GameObject& row = UiKit::Picture("Challenge" + std::to_string(n), list,
                                     UiPlace{Vector2(0.5f, 1.0f), Vector2(0.0f), kRowSize}, kRowColor)
                          ->gameObject();
    engine::Transform& inside = row.transform();
    UiKit::Label("Number", inside, InRow(30.0f, 50.0f), std::to_string(n + 1), 24);
    UiKit::Label("Name", inside, InRow(260.0f, 380.0f), challenge.name, 24);
    UiKit::Picture("Icon", inside, InRow(480.0f, 48.0f), Color::yellow, "trophy");
    ChallengeListener* owner = &screen;
    UiKit::MakeButton(
        "BtnCollect", inside, InRow(590.0f, 140.0f), "Collect", [owner, n] { owner->CollectReward(n); }, owner);
    UiKit::Label("Collected", inside, InRow(590.0f, 140.0f), "Collected", 22, Color::green);
    UiKit::Label("Pending", inside, InRow(590.0f, 140.0f), "Pending", 22, Color::gray);
    ValueHolder("Points", inside, 720.0f, Color(0.3f, 0.3f, 0.6f, 1.0f));
    ValueHolder("Gold", inside, 840.0f, Color(0.5f, 0.4f, 0.1f, 1.0f));
    return &row;
}

void ChallengeScreen::BuildNameEntry(ChallengeListener& screen, engine::Transform& parent) {
    screen.nameDisplayText =
        &UiKit::Label("PlayerName", parent,
                      UiPlace{Vector2(0.0f, 1.0f), Vector2(400.0f, -50.0f), Vector2(300.0f, 44.0f)},
                      std::string(ChallengeListener::kNoNamePrompt), 28)
             ->gameObject();
    GameObject& panel =
        UiKit::Picture("NameInputPanel", parent, UiPlace{Vector2(0.5f), Vector2(0.0f), Vector2(560.0f, 240.0f)},
                       Color(0.1f, 0.12f, 0.15f, 0.97f))
            ->gameObject();
    UiKit::Label("Caption", panel.transform(), UiPlace{Vector2(0.5f, 0.85f), Vector2(0.0f), Vector2(500.0f, 40.0f)},
                 "Enter your name", 28);
    screen.nameInputField =
        &UiKit::TextEntry("NameInput", panel.transform(),
                          UiPlace{Vector2(0.5f, 0.55f), Vector2(0.0f), Vector2(440.0f, 56.0f)}, "Your name")
             ->gameObject();
    UiKit::ActionButton("BtnStoreName", panel.transform(),
                        UiPlace{Vector2(0.5f, 0.2f), Vector2(0.0f), Vector2(200.0f, 60.0f)}, "OK", screen,
                        &ChallengeListener::StoreName);
    screen.NameInputPanel = &panel;
    const engine::Ref<GameObject> entry = &panel;
    UiKit::MakeButton(
        "BtnEditName", parent, UiPlace{Vector2(0.0f, 1.0f), Vector2(620.0f, -50.0f), Vector2(120.0f, 44.0f)}, "Edit",
        [entry] {
            if (entry) entry->SetActive(true);
        },
        &screen);
}
