#pragma once
// DecalFader: a bullet-hole decal. It stays for `lifetime` seconds, fades out over `fadeTime`
// and goes back to the shared pool (or away, in a scene without one). Each time it comes out
// of the pool it starts over at full opacity.

#include "platform/core/Component.h"

namespace engine {

class DecalFader final : public Component {
public:
    float lifetime = 10.0f;  // seconds of game time at full opacity
    float fadeTime = 2.0f;

    void Awake() override;
    void OnEnable() override;

private:
    Routine Fade();
    void SetAlpha(float alpha);
    void ReturnToPool();

    float startAlpha_ = 1.0f;
};

}  // namespace engine
