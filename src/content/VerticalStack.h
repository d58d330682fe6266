#pragma once
// VerticalStack: lays its children out from the top down in their sibling order, one row every
// `rowSpacing` pixels, so a list whose rows are moved to the top or the bottom (the challenges)
// is drawn in its new order.

#include "platform/core/Component.h"

class VerticalStack final : public engine::Component {
public:
    float rowSpacing = 60.0f;

    void LateUpdate() override;
};
