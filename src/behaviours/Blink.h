#pragma once
// Blink: hides and shows an image a few times at random intervals, then leaves it shown.

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class Blink final : public engine::Component {
public:
    static constexpr int kBlinks = 2;
    static constexpr float kShortestWait = 0.5f;
    static constexpr float kLongestWait = 1.0f;

    engine::Ref<engine::Image> imgToToggle;

    void Start() override;

private:
    engine::Routine BlinkImage(int blinks, float shortestWait, float longestWait);
};
