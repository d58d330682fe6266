#include "behaviours/Blink.h"

#include "platform/core/Random.h"

void Blink::Start() { StartCoroutine(BlinkImage(kBlinks, kShortestWait, kLongestWait)); }

// Each blink is a hidden spell and a shown spell, each of a random length.
engine::Routine Blink::BlinkImage(int blinks, float shortestWait, float longestWait) {
    for (int spell = 0; spell < 2 * blinks; ++spell) {
        if (imgToToggle) imgToToggle->gameObject().SetActive(spell % 2 == 1);
        const float wait = engine::Random::Range(shortestWait, longestWait);
        co_await engine::WaitForSeconds(wait);
    }
    if (imgToToggle) imgToToggle->gameObject().SetActive(true);
}
