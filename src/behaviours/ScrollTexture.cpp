/*
 * Derives both offsets from total game time instead of adding up per frame, so frame rate does not
 * affect them. A rate of 0.1 gives an offset of 1 after 10 seconds.
 */
#include "behaviours/ScrollTexture.h"

#include "platform/core/Time.h"
#include "platform/scene/MeshRenderer.h"

void ScrollTexture::Update() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const float now = engine::Time::time();
    renderer->material.SetMainTextureOffset(engine::Vector2(now * ScrollXMain, now * ScrollYMain));
    renderer->material.SetTextureOffset(kDetailTexture,
                                        engine::Vector2(now * ScrollXSecondary, now * ScrollYSecondary));
}
