#pragma once
// A sprite drawn in its element's rectangle, tinted by its colour. fillAmount shows a part of
// it (a progress bar); pixels whose alpha is below alphaHitTestMinimumThreshold let taps pass.

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;  // the sprite's name; empty draws a plain rectangle
    float alphaHitTestMinimumThreshold = 0.0f;
    float angle = 0.0f;  // turns a pointing sprite (an "arrow"), in radians clockwise from up

    // Whether a tap on a pixel of this alpha hits the image (rather than passing through it).
    bool IsRaycastLocationValid(float pixelAlpha) const {
        return raycastTarget && pixelAlpha >= alphaHitTestMinimumThreshold;
    }

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0 to 1 (a value that is not a number reads as 0).
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
