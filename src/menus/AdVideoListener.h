#pragma once
// AdVideoListener: the overlay ("Menus/AdVideo") over every screen while a network shows a
// full-screen ad. It is opaque and takes every tap, counts down the seconds the ad has left,
// offers the close button once the network lets the viewer close it, and after a video that
// paid shows for a moment what the game granted ("+100 Gold"). It follows the show on real
// time, as the game below may be frozen, and survives scene loads, as the show does.

#include <string>

#include "monetisation/RewardPayout.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdPlayback.h"
#include "platform/services/AdPlaybacks.h"
#include "platform/ui/Text.h"

class AdVideoListener final : public engine::Component {
public:
    static constexpr double kPaidSeconds = 2.0;
    static constexpr std::string_view kTitle = "Video ad";

    // What shows while the ad plays (title and countdown), and the line shown after it.
    engine::Ref<engine::GameObject> playingPanel;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Text> countdownUnit;  // "seconds left" under the countdown
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> paidText;

    // "+100 Gold", "+1 Grenade  +200 Gold": what a payment added, balance by balance.
    static std::string PaidLine(const PaidReward& paid);

    // Follows `playback`, one of the shows of `shows`, from now until it has ended.
    void Play(const engine::AdPlayback& playback, engine::AdPlaybacks& shows);
    // The close button: ends the show early where the network allows it.
    void Close();

    void Update() override;

private:
    void Ended();
    void ShowSecondsLeft();
    double SecondsIn() const;

    engine::AdPlayback playback_;
    double openedAt_ = 0.0;  // real seconds
    double endedAt_ = -1.0;  // real seconds; negative while the ad plays
    int secondsShown_ = -1;
    PaidReward paid_;
    int paidFrame_ = -1;  // the frame of the last payment, which the end of its video follows at once
};
