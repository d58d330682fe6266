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
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Under the title row: the player's name with its edit button on the left, the achievement bar
// on the right; below them the scrolling list down to the message at the bottom.
constexpr float kRowPitch = 64.0f;
const Vector2 kRowSize(944.0f, 56.0f);
const Vector2 kChallengeListSize(960.0f, 0.0f);  // its height spans the screen down to the message
constexpr float kNameRowTop = MenuFrame::kContentTop;
constexpr float kChallengeListTop = kNameRowTop + UiKit::kButtonHeight + UiKit::kGap;
constexpr float kChallengeListBottom = UiKit::kMargin + UiKit::kButtonHeight + UiKit::kGap;  // over the message
constexpr Color kRowColor{0.12f, 0.14f, 0.17f, 1.0f};
constexpr Color kHolderColor{0.06f, 0.07f, 0.09f, 1.0f};
constexpr Color kPendingColor{0.65f, 0.65f, 0.65f, 1.0f};  // quiet, and still 4.5:1 on the row

// A part of a row, its left edge `x` pixels into the row.
UiPlace InRow(float x, float width) {
    return UiPlace{Vector2(0.0f, 0.5f), Vector2(x, 0.0f), Vector2(width, 48.0f), Vector2(0.0f, 0.5f)};
}

// A small plate with a value text as its first child and `sprite` as the icon beside it.
void ValueHolder(const char* name, engine::Transform& row, float x, Color color, const char* sprite) {
    engine::Image* holder = UiKit::Picture(name, row, InRow(x, 112.0f), kHolderColor);
    UiKit::Label("Value", holder->transform(),
                 UiPlace{Vector2(1.0f, 0.5f), Vector2(-8.0f, 0.0f), Vector2(64.0f, 48.0f), Vector2(1.0f, 0.5f)}, "0",
                 UiKit::kButtonFont, color);
    UiKit::Picture("Icon", holder->transform(),
                   UiPlace{Vector2(0.0f, 0.5f), Vector2(8.0f, 0.0f), Vector2(32.0f), Vector2(0.0f, 0.5f)}, color,
                   sprite)
        ->raycastTarget = false;
}

}  // namespace

GameObject* ChallengeScreen::Build() {
    GameObject* root = MenuFrame::Screen("ChallengePanel", {}, "Challenges");
    engine::Transform& parent = root->transform();
    auto* screen = root->AddComponent<ChallengeListener>();
    screen->goldInGameText = UiKit::Amount("TotalGold", parent, MenuFrame::CounterPlace(0), Currency::Gold, "0");
    screen->totalcollectedAchievements =
        UiKit::Label("AchievementPoints", parent, MenuFrame::CounterPlace(1), "0", UiKit::kButtonFont);
    UiKit::Picture("Icon", screen->totalcollectedAchievements->transform(),
                   UiPlace{Vector2(0.0f, 0.5f), Vector2(-8.0f, 0.0f), Vector2(32.0f), Vector2(1.0f, 0.5f)},
                   Color::yellow, "trophy")
        ->raycastTarget = false;
    const UiPlace bar =
        UiKit::Pinned(Vector2(1.0f), Vector2(-UiKit::kMargin, -kNameRowTop - 17.0f), Vector2(640.0f, 22.0f));
    UiKit::Picture("AchievementTrack", parent, bar, UiKit::kProgressTrack)->raycastTarget = false;
    screen->achievedFillBar = UiKit::Bar("AchievementBar", parent, bar, Color::green);

    engine::Image* viewport = UiKit::Picture(
        "ScrollView", parent, UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -kChallengeListTop), kChallengeListSize),
        Color(0.0f, 0.0f, 0.0f, 0.3f));
    UiKit::SpanHeight(viewport->gameObject(), kChallengeListTop, kChallengeListBottom);
    GameObject* list = UiKit::Group("Rows", viewport->transform());
    list->AddComponent<VerticalStack>()->rowSpacing = kRowPitch;
    auto* scroll = viewport->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = list->GetComponent<engine::RectTransform>();
    scroll->lineStep = kRowPitch;
    screen->elementsChallange = ChallengeList::Challenges();
    for (int n = 0; n < static_cast<int>(screen->elementsChallange.size()); ++n) {
        screen->elementsChallange[static_cast<std::size_t>(n)].ChallangeSlot = BuildRow(*screen, list->transform(), n);
    }
    UiKit::ActionButton("BtnBack", parent, MenuFrame::BackPlace(), "Back", *screen, &ChallengeListener::Back);
    screen->nameDialoguePanel = UiKit::MessagePanel(
        "DialoguePanel", parent,
        UiKit::Pinned(Vector2(0.5f, 0.0f), Vector2(0.0f, UiKit::kMargin), Vector2(720.0f, UiKit::kButtonHeight)));
    BuildNameEntry(*screen, parent);  // last: drawn over the whole screen while it asks
    return root;
}

GameObject* ChallengeScreen::BuildRow(ChallengeListener& screen, engine::Transform& list, int n) {
    const Challange& challenge = screen.elementsChallange[static_cast<std::size_t>(n)];
    GameObject& row = UiKit::Picture("Challenge" + std::to_string(n), list,
                                     UiPlace{Vector2(0.5f, 1.0f), Vector2(0.0f), kRowSize}, kRowColor)
                          ->gameObject();
    engine::Transform& inside = row.transform();
    UiKit::Label("Number", inside, InRow(16.0f, 48.0f), std::to_string(n + 1), UiKit::kButtonFont);
    UiKit::Label("Name", inside, InRow(72.0f, 360.0f), challenge.name, UiKit::kBodyFont);
    UiKit::Picture("Icon", inside,
                   UiPlace{Vector2(0.0f, 0.5f), Vector2(448.0f, 0.0f), Vector2(40.0f), Vector2(0.0f, 0.5f)},
                   Color::yellow, "trophy")
        ->raycastTarget = false;
    ChallengeListener* owner = &screen;
    const UiPlace state = InRow(504.0f, 160.0f);
    UiKit::MakeButton(
        "BtnCollect", inside, state, "Collect", [owner, n] { owner->CollectReward(n); }, owner);
    UiKit::Label("Collected", inside, state, "Collected", UiKit::kBodyFont, Color::green);
    UiKit::Label("Pending", inside, state, "Pending", UiKit::kBodyFont, kPendingColor);
    ValueHolder("Points", inside, 688.0f, Color::yellow, "trophy");
    ValueHolder("Gold", inside, 816.0f, UiKit::ColourOf(Currency::Gold), "gold");
    return &row;
}

void ChallengeScreen::BuildNameEntry(ChallengeListener& screen, engine::Transform& parent) {
    const Vector2 nameSize(320.0f, UiKit::kButtonHeight);
    screen.nameDisplayText =
        &UiKit::Label("PlayerName", parent,
                      UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(UiKit::kMargin, -kNameRowTop), nameSize),
                      std::string(ChallengeListener::kNoNamePrompt), UiKit::kButtonFont)
             ->gameObject();
    // The name entry dims the whole screen; its box holds the field and its button.
    engine::Image* dim = UiKit::FullScreen("NameInputPanel", parent, UiKit::kDim);
    dim->raycastTarget = true;
    GameObject& panel = dim->gameObject();
    engine::Transform& box =
        UiKit::Picture("Box", panel.transform(), UiKit::Inside(Vector2(560.0f, 240.0f)), UiKit::kPanel)->transform();
    UiKit::Label("Caption", box,
                 UiKit::Pinned(Vector2(0.5f, 1.0f), Vector2(0.0f, -UiKit::kMargin), Vector2(500.0f, 40.0f)),
                 "Enter your name", UiKit::kButtonFont);
    screen.nameInputField =
        &UiKit::TextEntry("NameInput", box, UiPlace{Vector2(0.5f), Vector2(0.0f, 8.0f), Vector2(440.0f, 56.0f)},
                          "Your name")
             ->gameObject();
    UiKit::ActionButton(
        "BtnStoreName", box,
        UiKit::Pinned(Vector2(0.5f, 0.0f), Vector2(0.0f, UiKit::kMargin), Vector2(200.0f, UiKit::kButtonHeight)), "OK",
        screen, &ChallengeListener::StoreName);
    screen.NameInputPanel = &panel;
    const engine::Ref<GameObject> entry = &panel;
    UiKit::MakeButton(
        "BtnEditName", parent,
        UiKit::Pinned(Vector2(0.0f, 1.0f), Vector2(UiKit::kMargin + nameSize.x + UiKit::kGap, -kNameRowTop),
                      Vector2(120.0f, UiKit::kButtonHeight)),
        "Edit",
        [entry] {
            if (entry) entry->SetActive(true);
        },
        &screen);
    // Made before the button that reopens it, it joins its parent again to be drawn over it.
    panel.transform().SetParent(nullptr, false);
    panel.transform().SetParent(&parent, false);
}
