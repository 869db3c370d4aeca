/*
 * Turns presses and animation events of one second-chance body into its two outgoing events. The
 * buttons stay disabled until the opening ends; after that a retry press, a no-thanks press or the
 * end of the countdown decides. A retry counts only when a rewarded video is available.
 */
#include "ui/popups/RewardedOptionPopupVariantUI.h"

#include <string>

#include "core/game/GameManager.h"
#include "engine/core/GameObject.h"
#include "services/ads/QV_AdUtility.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"
#include "ui/manager/UIManager.h"

namespace game {

void RewardedOptionPopupVariantUI::Awake() {
    if (auto* button = _retryButton.Get()) button->OnClick.AddListener(*this, [this] { OnRetryPressed(); });
    if (auto* button = _noThanksButton.Get()) button->OnClick.AddListener(*this, [this] { NoThanks(); });
    if (auto* relay = _animEventTriggerDetector.Get())
        relay->AnimEventOccured.Subscribe(*this, [this](const std::string& key) { OnAnimEvent(key); });
    SetButtonsInteractable(false);
}

void RewardedOptionPopupVariantUI::OnAnimEvent(const std::string& key) {
    if (key == "OnEnableFinished")
        SetButtonsInteractable(true);
    else if (key == "CountdownEnded")
        NoThanks();
}

// Shared by the button and the countdown's end. Disabling the buttons first stops a further press
// while the card shrinks, and the trigger takes the animator out of the countdown.
void RewardedOptionPopupVariantUI::NoThanks() {
    SetButtonsInteractable(false);
    if (auto* animator = _animator.Get()) animator->SetTrigger("Close");
    NoThanksButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::OnRetryPressed() {
    // The flag limits the analytics event to the first press on this body, so repeated tries
    // without a video are not counted again.
    if (!_retryButtonClicked) {
        _retryButtonClicked = true;
        Vantora::Qarvel::EventParameters parameters = LevelEventParameters("LevelIndex");
        Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters("UI_Button_SecondChance",
                                                                      std::move(parameters), true);
    }
    if (Vantora::Qarvel::QV_AdUtility::HasRewardedVideo()) {
        if (auto* button = _noThanksButton.Get()) button->SetInteractable(false);
        if (auto* animator = _animator.Get()) animator->SetTrigger("Close");
        RetryButtonClicked.Raise();
        return;
    }
    // With no video the body stays open and its buttons stay enabled: the player may press again
    // or decline until the countdown runs out.
    UIManager* ui = gameObject().GetComponentInParent<UIManager>(true);
    if (!ui) ui = GameManager::UIManager().Get();
    if (ui) ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
}

void RewardedOptionPopupVariantUI::SetButtonsInteractable(bool interactable) {
    if (auto* button = _retryButton.Get()) button->SetInteractable(interactable);
    if (auto* button = _noThanksButton.Get()) button->SetInteractable(interactable);
}

}  // namespace game
