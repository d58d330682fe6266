#include "content/Popups.h"

#include "content/PopupEvents.h"
#include "content/PopupLifetime.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kPopupCanvasOrder = 60;  // above the HUD and the end screens

}  // namespace

engine::GameObject* Popups::BuildHeadShot() { return Build("HeadShot", "Head Shot!", kHeadShotSeconds, 0.65f); }

engine::GameObject* Popups::BuildChallengeCompleted() {
    return Build("ChallangeCompleted", "Challenge Completed!", kChallengeSeconds, 0.8f);
}

engine::GameObject* Popups::BuildScoreCounterTop() {
    return Build("ScoreCounterTop", "+1 Kill", kScoreCounterSeconds, 0.9f);
}

engine::GameObject* Popups::Build(const char* rootName, const char* message, float seconds, float height) {
    engine::GameObject* root = UiKit::Canvas(rootName, kPopupCanvasOrder);
    const UiPlace place{engine::Vector2(0.5f, height), engine::Vector2(0.0f), engine::Vector2(420.0f, 80.0f)};
    UiKit::Picture("Backdrop", root->transform(), place, engine::Color(0.0f, 0.0f, 0.0f, 0.55f))->raycastTarget = false;
    UiKit::Label("Text", root->transform(), place, message, 40, engine::Color::yellow);
    root->AddComponent<PopupLifetime>()->seconds = seconds;
    PopupEvents::Get().created.Invoke(rootName);
    return root;
}
