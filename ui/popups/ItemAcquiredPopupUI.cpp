/*
 * Runs the item offer from button press to closing, using the enabled state of the two buttons to
 * block double input. A press turns both off first; a failed show or an unpaid result turns them
 * on again, while a paid result or a refusal leads to the "Close" trigger. The closing clip's
 * "ClosingFinished" key then comes back through the relay and raises PopupClosed. Initialize has
 * to run first, since it makes these connections.
 */
#include "ui/popups/ItemAcquiredPopupUI.h"

#include "core/data/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "services/ads/QV_AdUtility.h"
#include "ui/manager/UIManager.h"
#include "ui/popups/LevelCompleteAnalytics.h"

namespace game {

using Vantora::Qarvel::AdResult;
using Vantora::Qarvel::QV_AdUtility;

void ItemAcquiredPopupUI::Initialize(int) {
    // Clears earlier wiring first, so that a repeated Initialize does not leave two listeners on a
    // button and handle one press twice.
    Dispose();
    if (_getRewardButton) _getRewardButton->OnClick.AddListener(gameObject(), [this] { OnGetReward(); });
    if (_noThanksButton) _noThanksButton->OnClick.AddListener(gameObject(), [this] { OnNoThanks(); });
    if (_relay)
        _relay->AnimEventOccured.Subscribe(gameObject(), [this](const std::string& key) {
            if (key == "OnEnableFinished" && _noThanksButton) _noThanksButton->SetInteractable(true);
            if (key == "ClosingFinished") PopupClosed.Raise();
        });
    _adSubscription = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string&, const std::string& from, AdResult result) {
            OnRewardedAdWatched(from, result);
        });
    SetButtons(true, false);
}

void ItemAcquiredPopupUI::Dispose() {
    if (_getRewardButton) _getRewardButton->OnClick.RemoveAllListeners();
    if (_noThanksButton) _noThanksButton->OnClick.RemoveAllListeners();
    if (_relay) _relay->AnimEventOccured.Unsubscribe(gameObject());
    _adSubscription.Reset();
}

void ItemAcquiredPopupUI::SetButtons(bool getReward, bool noThanks) {
    if (_getRewardButton) _getRewardButton->SetInteractable(getReward);
    if (_noThanksButton) _noThanksButton->SetInteractable(noThanks);
}

void ItemAcquiredPopupUI::OnGetReward() {
    SetButtons(false, false);
    auto parameters = level_complete_analytics::LevelParameters();
    parameters.Add("ItemNo", GameDataManager::RewardLevel());
    level_complete_analytics::Send("UI_Button_Rewarded_Get", std::move(parameters));
    if (!QV_AdUtility::HasRewardedVideo() || !QV_AdUtility::ShowRewardedAd(kPlacement)) {
        if (auto* ui = gameObject().GetComponentInParent<UIManager>(true))
            ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
        SetButtons(true, true);
    }
}

void ItemAcquiredPopupUI::OnNoThanks() {
    SetButtons(false, false);
    if (_animator) _animator->SetTrigger("Close");
    level_complete_analytics::Send("UI_Button_Get_NoThanks");
    NoThanksButtonClicked.Raise();
}

void ItemAcquiredPopupUI::OnRewardedAdWatched(const std::string& from, AdResult result) {
    // The level-complete popup listens to the same ad event for its own placement, so results for
    // other placements are dropped here.
    if (from != kPlacement) return;
    if (result != AdResult::REWARD) {
        SetButtons(true, true);
        return;
    }
    // Dropped before the claim is raised, so a second result cannot claim the item twice; the next
    // Initialize subscribes again.
    _adSubscription.Reset();
    GetRewardButtonClicked.Raise();
    if (_animator) _animator->SetTrigger("Close");
}

}  // namespace game
