/*
 * Follows one ad show by its id, from Play until the overlay destroys itself. Play stores the
 * playback and the opening time, then subscribes to the end of the show and to reward payments.
 * Update redraws the countdown and reveals the close button, until Ended either destroys the
 * overlay at once or swaps in the paid line for kPaidSeconds.
 */
#include "menus/AdVideoListener.h"

#include <cmath>

#include "platform/core/Time.h"
#include "screens/ScreenServices.h"

namespace {

struct PaidBalance {
    int PaidReward::*amount;
    const char* one;
    const char* many;
};

constexpr PaidBalance kPaidBalances[] = {
    {&PaidReward::gold, "Gold", "Gold"},         {&PaidReward::gems, "Gem", "Gems"},
    {&PaidReward::cash, "Cash", "Cash"},         {&PaidReward::grenades, "Grenade", "Grenades"},
    {&PaidReward::medkits, "Medkit", "Medkits"},
};

}  // namespace

// Balances appear in table order with zero ones left out: 200 gold and 1 grenade give "+200 Gold
// +1 Grenade".
std::string AdVideoListener::PaidLine(const PaidReward& paid) {
    std::string line;
    for (const PaidBalance& balance : kPaidBalances) {
        const int amount = paid.*balance.amount;
        if (amount == 0) continue;
        if (!line.empty()) line += "  ";
        line += (amount > 0 ? "+" : "") + std::to_string(amount) + " " + (amount == 1 ? balance.one : balance.many);
    }
    return line;
}

void AdVideoListener::Play(const engine::AdPlayback& playback, engine::AdPlaybacks& shows) {
    playback_ = playback;
    openedAt_ = engine::Time::realtimeAsDouble();
    const int id = playback.id;
    shows.ended.AddListener(
        [this, id](const engine::AdPlayback& ended) {
            // The end of a show with another id is ignored.
            if (ended.id == id) Ended();
        },
        this);
    RewardPayout::Get().paid.AddListener(
        [this](const PaidReward& paid) {
            paid_ = paid;
            paidFrame_ = engine::Time::frameCount();
        },
        this);
    ScreenServices::SetActive(closeButton, false);
    ShowSecondsLeft();
}

double AdVideoListener::SecondsIn() const { return engine::Time::realtimeAsDouble() - openedAt_; }

void AdVideoListener::Update() {
    // Once the show has ended, only the paid line's time is left to run; the return keeps the
    // countdown and the close button from being touched again.
    if (endedAt_ >= 0.0) {
        if (engine::Time::realtimeAsDouble() - endedAt_ >= kPaidSeconds) Destroy(&gameObject());
        return;
    }
    ShowSecondsLeft();
    if (playback_.closable() && SecondsIn() >= playback_.closableAfterSeconds && closeButton &&
        !closeButton->activeSelf()) {
        closeButton->SetActive(true);
    }
}

// Written only when the number changes: a short number stays inside the text's own storage.
void AdVideoListener::ShowSecondsLeft() {
    // Rounds up, so 4.2 seconds left reads 5 and 0 shows only once the time is up; the 1e-6 keeps
    // rounding noise such as 5.0000001 from reading 6.
    const int left = std::max(0, static_cast<int>(std::ceil(playback_.durationSeconds - SecondsIn() - 1e-6)));
    if (left == secondsShown_) return;
    secondsShown_ = left;
    ScreenServices::SetText(countdown, left);
    ScreenServices::SetText(countdownUnit, left == 1 ? "second left" : "seconds left");
}

void AdVideoListener::Close() {
    // Leaves the overlay up: it goes only after the ended event arrives.
    if (playback_.close) playback_.close();
}

// A video that paid ends in the delivery that paid it, so the payment of this frame is its own.
void AdVideoListener::Ended() {
    if (paidFrame_ != engine::Time::frameCount() || paid_.empty()) {
        Destroy(&gameObject());
        return;
    }
    endedAt_ = engine::Time::realtimeAsDouble();
    ScreenServices::SetActive(playingPanel, false);
    ScreenServices::SetActive(closeButton, false);
    ScreenServices::SetText(paidText, PaidLine(paid_));
    if (paidText) paidText->gameObject().SetActive(true);
}
