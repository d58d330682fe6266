/*
 * Takes a banner out of use for good: once destroyed, Show can no longer make it visible.
 */
#include "platform/services/BannerView.h"

namespace engine {

void BannerView::Destroy() {
    destroyed_ = true;
    visible_ = false;
    Unload();
}

}  // namespace engine
