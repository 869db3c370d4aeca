/*
 * Turns a tap on the chest into a rewarded-video request and the granted reward into one payment.
 * A REWARD draws the amount and starts the opening, whose "Opened" event leads to Pay; Close, or a
 * result that arrives after it, pays without the animation. _paymentDue carries the debt between
 * these steps, and the static _clickBlock holds back further taps.
 */
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"

#include "core/config/GameConfig.h"
#include "core/haptics/VibrationManager.h"
#include "engine/core/Random.h"
#include "meta/shop/ChestTimerBehaviour.h"
#include "meta/shop/ShopMetaMinigame.h"

namespace game {

using Vantora::Qarvel::AdResult;

void ShopMetaRewardedChestBehaviour::Initialize(bool open, ShopMetaMinigame& shopMetaMinigame) {
    _shopMetaMinigame = engine::Ref<ShopMetaMinigame>(shopMetaMinigame);
    if (!open) {
        gameObject().SetActive(false);
        return;
    }
    if (_animEventTriggerDetector) {
        _animEventTriggerDetector->AnimEventOccured.Unsubscribe(*this);
        _animEventTriggerDetector->AnimEventOccured.Subscribe(
            *this, [this](const std::string& tag) { OnAnimEventOccured(tag); });
    }
    gameObject().SetActive(true);
    _open = true;
    if (_chestTimerBehaviour) _chestTimerBehaviour->Initialize();
}

void ShopMetaRewardedChestBehaviour::Close() {
    if (_animEventTriggerDetector) _animEventTriggerDetector->AnimEventOccured.Unsubscribe(*this);
    _open = false;
    // The player watched the video: the money is theirs even when the opening never ended.
    if (_paymentDue) Pay();
    // The block is static, so this frees the chests of both sides.
    _clickBlock = false;
    if (_chestTimerBehaviour) _chestTimerBehaviour->StopCounting();
}

void ShopMetaRewardedChestBehaviour::OnClick() {
    if (gameObject().ActiveInHierarchy()) OnClicked();
}

void ShopMetaRewardedChestBehaviour::OnClicked() {
    if (_clickBlock) return;
    _clickBlock = true;
    // Without a video (the request shows the no-video text) the chest is ready again.
    if (!_video.Ask(kPlacement, [this](AdResult result) { OnRewardedAdWatched(result); })) _clickBlock = false;
}

void ShopMetaRewardedChestBehaviour::OnRewardedAdWatched(AdResult result) {
    if (result != AdResult::REWARD) {
        _clickBlock = false;
        return;
    }
    if (_shopMetaMinigame) _shopMetaMinigame->SendChestRWWatchedEvent();
    // The + 1 makes the maximum itself drawable, as the upper bound is exclusive: 750 and 1501
    // give 750 to 1500.
    _containingMoney = engine::Random::Range(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore() + 1);
    _paymentDue = true;
    if (_moneyAmountText) _moneyAmountText->SetText(std::to_string(_containingMoney));
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    // After Close nobody listens for "Opened", so waiting for the animation would leave the money
    // unpaid.
    if (!_open) {
        Pay();
        return;
    }
    if (_animator) _animator->SetTrigger("Open");
}

void ShopMetaRewardedChestBehaviour::OnAnimEventOccured(const std::string& eventTag) {
    // Testing the flag keeps a repeated event from paying twice.
    if (eventTag == "Opened" && _paymentDue) Pay();
}

void ShopMetaRewardedChestBehaviour::Pay() {
    // Cleared before the event goes out, so a listener that closes the scene cannot trigger a
    // second payment.
    _paymentDue = false;
    ChestOpened.Raise(_containingMoney, true, _isPrimaryScore);
}

}  // namespace game
