/*
 * Fades a full-screen image by changing its alpha in coroutines. The two public calls show the
 * panel, then start a routine for the chosen direction. Fading in lowers the alpha and finally
 * hides the panel. Both outward routines share FadeToOpaque; afterwards one reloads the active
 * scene, while the other holds and fades back in. Start fills in the panel and image where unset,
 * and the helpers skip whichever is missing.
 */
#include "player/LevelLoadFade.h"

#include <algorithm>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/world/WorldLayers.h"

using engine::NextFrame;
using engine::Routine;
using engine::Time;

namespace {

constexpr float kHoldOpaqueSeconds = 1.0f;

}  // namespace

void LevelLoadFade::Start() {
    Instance = this;
    // The player hands over the panel and its image; a scene without one fades this object.
    if (!LevelLoadFadeobj) LevelLoadFadeobj = &gameObject();
    if (!fadeImage) fadeImage = LevelLoadFadeobj->GetComponent<engine::Image>();
}

void LevelLoadFade::FadeAndLoadLevel(engine::Color color, float fadeLength, bool fadeIn) {
    // This sets the alpha too, and DoFadeIn leaves it untouched until the scene has settled, so an
    // opening fade needs an opaque colour here.
    if (fadeImage) fadeImage->color = color;
    ShowPanel();
    if (fadeIn)
        StartCoroutine(DoFadeIn(fadeLength), "DoFadeIn");
    else
        StartCoroutine(DoFadeOut(fadeLength), "DoFadeOut");
}

void LevelLoadFade::FadeOnly(float fadeLength, bool fadeIn) {
    ShowPanel();
    if (fadeIn)
        StartCoroutine(DoFadeInCustom(fadeLength), "DoFadeInCustom");
    else
        StartCoroutine(DoFadeOutCustom(fadeLength), "DoFadeOutCustom");
}

Routine LevelLoadFade::DoFadeIn(float fadeLength) {
    float elapsed = 0.0f;
    // Waiting frames add nothing to `elapsed`: a 2 second fade started with the scene ends about
    // 2.8 seconds in.
    while (elapsed < fadeLength) {
        // A fade that opens the scene waits until the scene has settled.
        if (Time::timeSinceLevelLoad() > kSceneSettleSeconds) {
            elapsed += Time::deltaTime();
            SetAlpha(1.0f - elapsed / fadeLength);
        }
        co_await NextFrame{};
    }
    SetPanelActive(false);
}

Routine LevelLoadFade::DoFadeInCustom(float fadeLength) { co_await DoFadeIn(fadeLength); }

Routine LevelLoadFade::DoFadeOut(float fadeLength) {
    co_await FadeToOpaque(fadeLength);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    co_await engine::WaitForSeconds(kHoldOpaqueSeconds);
    SetPanelActive(false);
}

Routine LevelLoadFade::DoFadeOutCustom(float fadeLength) {
    co_await FadeToOpaque(fadeLength);
    co_await engine::WaitForSeconds(kHoldOpaqueSeconds);
    co_await DoFadeInCustom(fadeLength);
}

Routine LevelLoadFade::FadeToOpaque(float fadeLength) {
    SetAlpha(0.0f);
    float elapsed = 0.0f;
    while (elapsed < fadeLength) {
        elapsed += Time::deltaTime();
        SetAlpha(elapsed / fadeLength);
        // The step that reaches full alpha does not wait, so the caller continues in that same
        // frame. With length 1 and frames of 0.25, four steps take three waits.
        if (elapsed < fadeLength) co_await NextFrame{};
    }
}

void LevelLoadFade::SetAlpha(float alpha) const {
    if (fadeImage) fadeImage->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void LevelLoadFade::ShowPanel() const {
    if (!LevelLoadFadeobj) return;
    LevelLoadFadeobj->SetLayer(engine::WorldLayers::kScreenFade);
    LevelLoadFadeobj->SetActive(true);
}

void LevelLoadFade::SetPanelActive(bool active) const {
    if (LevelLoadFadeobj) LevelLoadFadeobj->SetActive(active);
}
