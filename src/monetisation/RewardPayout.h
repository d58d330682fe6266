#pragma once
// RewardPayout: pays a watched video's reward actions and tells whoever listens (the video-ad
// overlay) what they added to the profile: the balances as stored before and after, so what
// is announced is what the game granted, whatever the actions are. One hub per engine.

#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/ListenerList.h"

// What one payment added to each stored balance.
struct PaidReward {
    int gold = 0;
    int gems = 0;
    int cash = 0;
    int grenades = 0;
    int medkits = 0;

    bool empty() const { return gold == 0 && gems == 0 && cash == 0 && grenades == 0 && medkits == 0; }
};

class RewardPayout final : public engine::EngineSystem {
public:
    // The running engine's hub.
    static RewardPayout& Get();

    // Runs `actions` in order, then announces what they paid.
    static void Pay(const std::vector<std::function<void()>>& actions);

    engine::ListenerList<const PaidReward&> paid;
};
