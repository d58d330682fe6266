#include "platform/framework/PainFlash.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void PainFlash::Awake() {
    if (!image) image = GetComponent<Image>();
}

// The routine may run on another component; it checks the flash is still there after each frame.
Routine PainFlash::FadeIn(Color color, float fadeLength) {
    Ref<PainFlash> self(this);
    if (image) image->SetEnabled(true);
    float elapsed = 0.0f;
    while (self && self->image && elapsed < fadeLength) {
        self->image->color = color.WithAlpha(color.a * (1.0f - std::clamp(elapsed / fadeLength, 0.0f, 1.0f)));
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    if (!self || !self->image) co_return;
    self->image->color = color.WithAlpha(0.0f);
    self->image->SetEnabled(false);
}

}  // namespace engine
