#pragma once
// AplhaImageClick: taps on the nearly transparent pixels of its object's image pass through it.

#include "platform/core/Component.h"

class AplhaImageClick final : public engine::Component {
public:
    static constexpr float kAlphaThreshold = 0.1f;

    void Start() override;
};
