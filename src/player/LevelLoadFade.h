#pragma once
// LevelLoadFade: drives the full-screen fade panel of a gameplay scene on game time. It fades
// the level in from opaque when it opens, fades out and reloads the scene on a restart, and
// runs short out-and-back-in fades that hide a cut.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

class LevelLoadFade final : public engine::Component {
public:
    static inline engine::Ref<LevelLoadFade> Instance;
    // A fade that starts with the scene holds the panel this long before it advances.
    static constexpr float kSceneSettleSeconds = 0.8f;

    engine::Ref<engine::GameObject> LevelLoadFadeobj;
    engine::Ref<engine::Image> fadeImage;

    // Paints the panel with `color` and fades it in (opaque to clear) or out to a reload.
    void FadeAndLoadLevel(engine::Color color, float fadeLength, bool fadeIn);
    // Fades without recolouring: in, or out, hold 1 second, and back in.
    void FadeOnly(float fadeLength, bool fadeIn);

    engine::Routine DoFadeIn(float fadeLength);
    engine::Routine DoFadeOut(float fadeLength);
    engine::Routine DoFadeInCustom(float fadeLength);
    engine::Routine DoFadeOutCustom(float fadeLength);

    void Start() override;

private:
    // Clear to opaque over `fadeLength`, from alpha 0, advancing in the frame it starts.
    engine::Routine FadeToOpaque(float fadeLength);
    void SetAlpha(float alpha) const;
    void ShowPanel() const;
    void SetPanelActive(bool active) const;
};
