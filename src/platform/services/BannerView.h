#pragma once
// BannerView: a network-A banner of a size at a screen position. It is visible from creation
// until hidden, and on screen while visible and loaded. Destroy (or dropping the object)
// releases it.

#include "platform/services/AdPosition.h"
#include "platform/services/AdSize.h"
#include "platform/services/AdUnit.h"

namespace engine {

class BannerView final : public AdUnit {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position)
        : AdUnit(std::move(adUnitId)), size_(size), position_(position) {}

    void Show() { visible_ = !destroyed_; }
    void Hide() { visible_ = false; }
    void Destroy();

    bool isVisible() const { return visible_; }
    bool isOnScreen() const { return visible_ && IsLoaded(); }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    AdSize size_;
    AdPosition position_;
    bool visible_ = true;
    bool destroyed_ = false;
};

}  // namespace engine
