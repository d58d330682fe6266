#pragma once
// ResolutionScaler: lowers the render resolution once per run to a fraction of the display's.
// The first scaler does it and survives scene loads; a scaler placed in a later scene (the main
// menu is entered again and again) destroys itself, so only one ever lives.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/Resolution.h"

class ResolutionScaler final : public engine::Component {
public:
    static inline engine::Ref<ResolutionScaler> instance;

    // Applied to both display dimensions; set before the scaler is created.
    float resolutionScale = 0.75f;

    ResolutionScaler() = default;
    explicit ResolutionScaler(float scale) : resolutionScale(scale) {}

    // The render size `scale` gives `display`: each side's product truncated toward zero.
    static engine::Resolution Scaled(engine::Resolution display, float scale);

    void Awake() override;
};
