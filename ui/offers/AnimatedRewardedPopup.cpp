/*
 * Plays the offer in and out through animator triggers and hides it when the relay reports the
 * end, or at once without an animator.
 */
#include "ui/offers/AnimatedRewardedPopup.h"

namespace game {

void AnimatedRewardedPopup::HandleOpenPopup() {
    if (auto* animator = _animator.Get()) animator->SetTrigger("Start");
    if (auto* relay = _animEventTrigger.Get()) {
        _relaySubscription =
            relay->AnimEventOccured.Subscribe([this](const std::string& key) { OnAnimEvent(key); });
    }
}

void AnimatedRewardedPopup::HandleClosePopup(bool rewardedWatched) {
    if (auto* animator = _animator.Get()) {
        animator->SetTrigger(rewardedWatched ? "Open" : "Close");
        return;
    }
    HidePopup();  // nothing to animate: close at once
}

void AnimatedRewardedPopup::OnAnimEvent(const std::string& key) {
    if (key != "Finish") return;
    // Dropped before hiding, so a later "Finish" has no effect until HandleOpenPopup subscribes
    // again.
    _relaySubscription.Reset();
    HidePopup();
}

}  // namespace game
