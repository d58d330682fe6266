/*
 * Sets the image's alpha threshold once at start, and does nothing without an image.
 */
#include "behaviours/AplhaImageClick.h"

#include "platform/ui/Image.h"

void AplhaImageClick::Start() {
    if (auto* image = GetComponent<engine::Image>()) image->alphaHitTestMinimumThreshold = kAlphaThreshold;
}
