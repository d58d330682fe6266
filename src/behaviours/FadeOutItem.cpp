/*
 * Fades an image by its alpha and then deactivates the object, working from the colour saved in
 * Awake.
 */
#include "behaviours/FadeOutItem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void FadeOutItem::Awake() {
    if (!image) image = GetComponent<engine::Image>();
    if (image) shownColor_ = image->color;
}

void FadeOutItem::OnEnable() {
    elapsed_ = 0.0f;
    if (image) image->color = shownColor_;
}

void FadeOutItem::Update() {
    if (engine::Time::timeScale() > 0.0f) elapsed_ += engine::Time::unscaledDeltaTime();
    // Tested before the division below, so a fadeSeconds of 0 hides the object without dividing by
    // zero.
    if (elapsed_ >= fadeSeconds) {
        gameObject().SetActive(false);
        return;
    }
    // At 0.15 s of a 0.6 s fade the alpha is 0.75 of the saved one.
    if (image)
        image->color = shownColor_.WithAlpha(shownColor_.a * (1.0f - std::clamp(elapsed_ / fadeSeconds, 0.0f, 1.0f)));
}
