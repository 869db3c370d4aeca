/*
 * Links a chest's tap, opening animation and payout. SetMoneyAmount arms a pending flag, and the
 * animation event and the fallback both go through PayPendingMoney, which raises ChestOpened only
 * while that flag is set.
 */
#include "meta/chestroom/BaseChestBehaviour.h"

#include <string>

#include "core/haptics/VibrationManager.h"
#include "engine/core/GameObject.h"

namespace game {

void BaseChestBehaviour::Awake() {
    // The relay must be assigned before Awake runs, as this is where the subscription is made.
    if (_animEventTriggerDetector)
        _animEventTriggerDetector->AnimEventOccured.Subscribe(
            *this, [this](const std::string& eventTag) { OnAnimEventOccured(eventTag); });
}

void BaseChestBehaviour::OnPointerClick(const engine::PointerEventPtr& /*eventData*/) {
    OnClicked();
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
    _containingMoney = amount;
    _pendingPayment = true;
    if (_moneyAmountText) _moneyAmountText->SetText(std::to_string(amount));
}

void BaseChestBehaviour::PlayOpenAnimation() {
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    if (!_animator || !_animator->IsActiveAndEnabled()) {
        PayPendingMoney();  // no opening will send "Opened"
        return;
    }
    _animator->SetTrigger(kOpenTrigger);
}

void BaseChestBehaviour::PayPendingMoney() {
    if (!_pendingPayment) return;
    // Cleared before the event is raised, so a listener that calls back into this method cannot
    // trigger a second payment.
    _pendingPayment = false;
    ChestOpened.Raise(_containingMoney, IsRewarded(), IsPrimaryScore());
}

void BaseChestBehaviour::OnAnimEventOccured(const std::string& eventTag) {
    if (eventTag == kOpenedEvent) PayPendingMoney();
}

}  // namespace game
