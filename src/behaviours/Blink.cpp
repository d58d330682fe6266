#include "behaviours/Blink.h"

#include "platform/core/FunctionGuard.h"
#include "platform/core/Random.h"

void Blink::Start() { StartCoroutine(BlinkImage(kBlinks, kShortestWait, kLongestWait)); }

// Two waits a blink; each step hides the image, so it stays hidden until the last wait ends.
engine::Routine Blink::BlinkImage(int blinks, float shortestWait, float longestWait) {
    const engine::FunctionGuard shown([this] {
        if (imgToToggle) imgToToggle->gameObject().SetActive(true);
    });
    for (int step = 0; step < 2 * blinks; ++step) {
        if (imgToToggle) imgToToggle->gameObject().SetActive(false);
        const float wait = engine::Random::Range(shortestWait, longestWait);
        co_await engine::WaitForSeconds(wait);
    }
}
