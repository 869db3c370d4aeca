/*
 * Ties the relay subscription to one showing: made before the trigger fires, so that even an early
 * "AnimFinish" is heard, and dropped before closing. Other event keys are ignored.
 */
#include "ui/transitions/TransitionAnimationUI.h"

namespace game {

void TransitionAnimationUI::OnBeforeOpen(const std::any&) {
    if (auto* relay = _animEventTriggerDetector.Get()) {
        _relaySubscription = relay->AnimEventOccured.Subscribe([this](const std::string& key) {
            if (key == "AnimFinish") Close();
        });
    }
}

void TransitionAnimationUI::OnAfterOpen(const std::any&) {
    if (auto* animator = _animator.Get()) animator->SetTrigger("Play");
}

void TransitionAnimationUI::OnBeforeClose() {
    _relaySubscription.Reset();
}

}  // namespace game
