/*
 * Turns a tap into a rewarded video request and a matching paid result into a single payout. The
 * tap blocks the balloon and asks for the ad; the result comes back later through the subscription
 * that OnEnable makes, and the pop animation's event then closes the overlay. Placement() ties the
 * two halves together, since the string given to the ad call is the one compared in the result.
 */
#include "ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "services/ads/QV_AdUtility.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"
#include "ui/manager/UIManager.h"

namespace game {

using Vantora::Qarvel::AdResult;
using Vantora::Qarvel::QV_AdUtility;

// Built from the bubble type, so changing the type while a video is running would make its result
// look like another balloon's.
std::string Floating3DRewardedMoneyBubbleUIElement::Placement() const {
    return IsSecondary() ? "MoneyBubbleFloating3DRewardedSecondaryMoneyOverlayUI"
                         : "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI";
}

void Floating3DRewardedMoneyBubbleUIElement::SetAnimEventTriggerDetector(
    engine::Ref<AnimEventTriggerDetector> relay) {
    // The old relay has to be released before it is replaced, or its events would still reach this
    // balloon; passing an empty relay just detaches.
    if (_relay) _relay->AnimEventOccuredNonParam.Unsubscribe(gameObject());
    _relay = std::move(relay);
    if (_relay)
        _relay->AnimEventOccuredNonParam.Subscribe(gameObject(), [this] { OnAnimEventOccuredNonParam(); });
}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
    SetCollidersEnabled(true);
    _blocked = false;
    // The callback captures a bare this, so OnDisable must drop the subscription.
    _adSubscription = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string& unitId, const std::string& from, AdResult result) {
            OnRewardedAdWatched(unitId, from, result);
        });
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
    _adSubscription.Reset();
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
    if (_blocked) return;
    _blocked = true;
    Vantora::Qarvel::EventParameters parameters = LevelEventParameters("Level");
    parameters.Add("Type", IsSecondary() ? "Secondary" : "Primary");
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters(kTapEvent, std::move(parameters), true);
    // The show call runs when a video is reported as loaded; if either step answers false no
    // result will follow, so the block is lifted here.
    if (!QV_AdUtility::HasRewardedVideo() || !QV_AdUtility::ShowRewardedAd(Placement())) {
        _blocked = false;
        ShowNoVideo();
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched(const std::string&, const std::string& from,
                                                                 AdResult result) {
    // Results are broadcast to each listening balloon. When the secondary balloon's video pays, a
    // listening primary one sees a different placement and falls through to the unblock below.
    if (result == AdResult::REWARD && from == Placement()) {
        if (_animator) _animator->SetTrigger("Pop");
        SetCollidersEnabled(false);
        _adSubscription.Reset();  // paid once: a repeated result must not pay again
        RewardedWatched.Raise(kRewardAmount, IsSecondary(), FeedbackType::SmallFeedback);
        return;
    }
    _blocked = false;
}

void Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam() {
    // The overlay is found by type, so the money bubble type must equal the type under which the
    // surrounding overlay was opened.
    if (auto* ui = gameObject().GetComponentInParent<UIManager>(true))
        ui->CloseOverlay(_moneyBubbleType);
    else
        engine::log::Warn(
            "Floating3DRewardedMoneyBubbleUIElement: no UIManager above the balloon to close its overlay");
}

void Floating3DRewardedMoneyBubbleUIElement::ShowNoVideo() {
    if (auto* ui = gameObject().GetComponentInParent<UIManager>(true))
        ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
}

void Floating3DRewardedMoneyBubbleUIElement::OnHitToBorder() {
    if (_animator) _animator->SetTrigger("Hit");
}

void Floating3DRewardedMoneyBubbleUIElement::SetCollidersEnabled(bool enabled) {
    for (auto& collider : _colliders)
        if (collider) collider->SetEnabled(enabled);
}

}  // namespace game
