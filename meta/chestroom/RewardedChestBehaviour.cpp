/*
 * Turns a tap into a video request and a REWARD into a drawn amount and an opening, with
 * _clickBlock keeping further taps out meanwhile.
 */
#include "meta/chestroom/RewardedChestBehaviour.h"

#include "core/config/GameConfig.h"
#include "engine/core/Random.h"
#include "services/analytics/QV_AnalyticsUtility.h"
#include "ui/LevelEventParameters.h"

namespace game {

using Vantora::Qarvel::AdResult;

void RewardedChestBehaviour::OnClicked() {
    if (_clickBlock) return;
    _clickBlock = true;
    Vantora::Qarvel::QV_AnalyticsUtility::SendEventWithParameters("UI_Button_Rewarded_Chest",
                                                                  LevelEventParameters("LevelIndex"), true);
    if (!_video.Ask(kPlacement, [this](AdResult result) { OnRewardedAdWatched(result); }))
        _clickBlock = false;
}

void RewardedChestBehaviour::OnRewardedAdWatched(AdResult result) {
    if (result != AdResult::REWARD) {
        _clickBlock = false;
        return;
    }
    // The + 1 keeps the maximum reachable, as the integer range leaves out its upper bound: 750 to
    // 1500 needs Range(750, 1501).
    SetMoneyAmount(
        engine::Random::Range(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore() + 1));
    PlayOpenAnimation();
}

}  // namespace game
