#pragma once
// AdUnit: what every network-A ad object shares: its ad-unit id, loading, and the loaded and
// failed-to-load notifications. A load already in flight makes another do nothing. Dropping the
// object cancels its pending load.

#include <memory>
#include <string>

#include "platform/services/AdError.h"
#include "platform/services/AdRequest.h"
#include "platform/services/Notification.h"

namespace engine {

class AdUnit {
public:
    explicit AdUnit(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    virtual ~AdUnit() = default;
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    const std::string& adUnitId() const { return adUnitId_; }

    Notification<> OnAdLoaded;
    Notification<AdError> OnAdFailedToLoad;

protected:
    // Forgets the loaded ad and cancels a pending load.
    void Unload();
    // Marks the loaded ad as used up.
    void Consume() { loaded_ = false; }

private:
    void Answer(bool filled);

    std::string adUnitId_;
    bool loading_ = false;
    bool loaded_ = false;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace engine
