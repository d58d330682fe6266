#pragma once
// FadeOutItem: a brief flash. After each activation its image fades from its own colour to
// transparent over a short spell of real time while the game runs, then its object hides itself,
// so a full-screen effect leaves the view clear again as soon in bullet time as at full speed. A
// frozen game holds it.

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class FadeOutItem final : public engine::Component {
public:
    static constexpr float kDefaultFadeSeconds = 0.6f;

    float fadeSeconds = kDefaultFadeSeconds;
    engine::Ref<engine::Image> image;  // found on the same object when not set

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Color shownColor_;  // the image's colour as built, at the start of each flash
    float elapsed_ = 0.0f;
};
