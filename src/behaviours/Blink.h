#pragma once
// Blink: hides an image through a run of waits of random length (four of half a second to a
// second, so 2 to 4 seconds in all), hiding it again at the start of each, then shows it. A
// blink stopped halfway (its object deactivated or destroyed) shows the image too.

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
