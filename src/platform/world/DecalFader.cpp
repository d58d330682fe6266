/*
 * Holds a decal at its starting opacity, fades it out and then parks it for reuse, each enable
 * restarting the cycle.
 */
#include "platform/world/DecalFader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/world/ObjectPool.h"

#include <algorithm>

namespace engine {

void DecalFader::Awake() {
    if (auto* renderer = GetComponent<MeshRenderer>()) startAlpha_ = renderer->material.color.a;
}

void DecalFader::OnEnable() {
    SetAlpha(startAlpha_);
    StartCoroutine(Fade(), "Fade");
}

Routine DecalFader::Fade() {
    co_await WaitForSeconds(lifetime);
    for (float faded = 0.0f; faded < fadeTime; faded += Time::deltaTime()) {
        // With a fadeTime of 2 and a starting alpha of 1, half a second into the fade gives 0.75.
        SetAlpha(startAlpha_ * (1.0f - faded / fadeTime));
        co_await NextFrame();
    }
    // The loop stops without setting zero itself, and a fadeTime of 0 skips it altogether.
    SetAlpha(0.0f);
    ReturnToPool();
}

void DecalFader::SetAlpha(float alpha) {
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->material.color.a = std::max(alpha, 0.0f);
}

void DecalFader::ReturnToPool() {
    if (ObjectPool* pool = ObjectPool::Instance.Get()) {
        pool->Park(gameObject());
    } else {
        Destroy(&gameObject());
    }
}

}  // namespace engine
