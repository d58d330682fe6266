#include "content/Popups.h"

#include "content/PopupEvents.h"
#include "content/PopupLifetime.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace {

constexpr int kPopupCanvasOrder = 60;  // above the HUD and the end screens

}  // namespace

engine::GameObject* Popups::BuildHeadShot() { return Build("HeadShot", "Head Shot!", kHeadShotSeconds, 1); }

engine::GameObject* Popups::BuildChallengeCompleted() {
    return Build("ChallangeCompleted", "Challenge Completed!", kChallengeSeconds, 2);
}

engine::GameObject* Popups::BuildScoreCounterTop() {
    return Build("ScoreCounterTop", "+1 Kill", kScoreCounterSeconds, 0);
}

// Each popup has its own slot at the top centre, so popups shown together never overlap, and
// none takes a tap.
engine::GameObject* Popups::Build(const char* rootName, const char* message, float seconds, int slot) {
    engine::GameObject* root = UiKit::Canvas(rootName, kPopupCanvasOrder);
    constexpr float kHeight = 48.0f;
    const float y = -UiKit::kMargin - (kHeight + 8.0f) * static_cast<float>(slot);
    const UiPlace place =
        UiKit::Pinned(engine::Vector2(0.5f, 1.0f), engine::Vector2(0.0f, y), engine::Vector2(400.0f, kHeight));
    UiKit::Picture("Backdrop", root->transform(), place, engine::Color(0.0f, 0.0f, 0.0f, 0.7f))->raycastTarget = false;
    UiKit::Label("Text", root->transform(), place, message, UiKit::kHeadingFont, engine::Color::yellow);
    root->AddComponent<PopupLifetime>()->seconds = seconds;
    PopupEvents::Get().created.Invoke(rootName);
    return root;
}
