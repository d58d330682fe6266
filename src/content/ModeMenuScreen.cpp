// Buttons of "Menus/ModeSelectionMenu", by object name:
//   BtnLevelSelection  level selection ("Menus/LevelSelectionMenu")
//   BtnSurvival        the survival scene
//   BtnBack            the main menu

#include "content/ModeMenuScreen.h"

#include "content/MenuFrame.h"
#include "menus/ModeSelectionListner.h"
#include "platform/core/GameObject.h"

using engine::GameObject;
using engine::Vector2;

namespace {

const Vector2 kChoiceSize(360.0f, 200.0f);
constexpr float kChoiceX = (360.0f + UiKit::kGap) / 2.0f;  // the two choices side by side

}  // namespace

GameObject* ModeMenuScreen::Build() {
    GameObject* root = MenuFrame::Screen("ModeSelectionMenu", ModeSelectionListner::kTag, "Select Mode");
    engine::Transform& parent = root->transform();
    auto* modes = root->AddComponent<ModeSelectionListner>();
    UiKit::ActionButton("BtnLevelSelection", parent, UiPlace{Vector2(0.5f), Vector2(-kChoiceX, 0.0f), kChoiceSize},
                        "Missions", *modes, &ModeSelectionListner::LevelSelection);
    UiKit::ActionButton("BtnSurvival", parent, UiPlace{Vector2(0.5f), Vector2(kChoiceX, 0.0f), kChoiceSize}, "Survival",
                        *modes, &ModeSelectionListner::SurvivalMode);
    UiKit::ActionButton("BtnBack", parent, MenuFrame::BackPlace(), "Back", *modes, &ModeSelectionListner::Back);
    return root;
}
