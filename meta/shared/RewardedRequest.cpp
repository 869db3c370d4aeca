/*
 * Runs one ad request at a time, with the stored handler doubling as the pending mark that
 * IsPending() reads.
 */
#include "meta/shared/RewardedRequest.h"

#include <utility>

#include "core/game/GameManager.h"
#include "services/ads/QV_AdUtility.h"
#include "ui/manager/UIManager.h"

namespace game {

using Vantora::Qarvel::AdResult;
using Vantora::Qarvel::QV_AdUtility;

bool RewardedRequest::Ask(std::string placement, ResultHandler onResult) {
    if (IsPending()) return false;
    _placement = std::move(placement);
    _onResult = std::move(onResult);
    // Subscribed before the show, so a result arriving during that call is not missed.
    _subscription = QV_AdUtility::OnRewardedAdWatched.Subscribe(
        [this](const std::string&, const std::string& from, AdResult result) {
            if (from != _placement || !_onResult) return;
            // The request is cleared before the handler runs, so a new Ask made inside it is not
            // refused as pending.
            ResultHandler handler = std::exchange(_onResult, {});
            _subscription.Reset();
            handler(result);
        });
    if (QV_AdUtility::HasRewardedVideo() && QV_AdUtility::ShowRewardedAd(_placement)) return true;
    Cancel();
    if (auto ui = GameManager::UIManager()) ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
    return false;
}

void RewardedRequest::Cancel() {
    _onResult = {};
    _subscription.Reset();
}

}  // namespace game
