#pragma once
// The rewarded chest of the chest room: it opens without a key, through its own rewarded video
// ("RewardedChest"), and holds 750 to 1500 (both included).
//
// A tap while the chest is not blocked blocks it, sends "UI_Button_Rewarded_Chest" ("LevelIndex",
// "LevelTag", funnel on) and asks for the video. Without a loaded video, or when the ad layer
// refuses the show (no result would come), the no-video text shows and the chest is tappable
// again. The result of its own placement ends the wait: a REWARD shows the drawn amount and plays
// the opening (the chest stays blocked until the room's next visit resets it); any other result
// unblocks it. Results of other placements are ignored. The money counts as rewarded: the keys
// manager's sums leave it out.

#include <string>

#include "meta/chestroom/BaseChestBehaviour.h"
#include "meta/shared/RewardedRequest.h"
#include "services/ads/AdResult.h"

namespace game {

class RewardedChestBehaviour final : public BaseChestBehaviour {
public:
    static constexpr const char* kPlacement = "RewardedChest";

    bool IsRewarded() const override { return true; }
    bool IsPrimaryScore() const override { return _isPrimaryScore; }
    void OnClicked() override;
    void ResetChest() override { _clickBlock = false; }

    bool IsBlocked() const { return _clickBlock; }

    // Editor-set field.
    void SetIsPrimaryScore(bool primary) { _isPrimaryScore = primary; }

private:
    void OnRewardedAdWatched(Vantora::Qarvel::AdResult result);

    bool _isPrimaryScore = true;
    bool _clickBlock = false;
    RewardedRequest _video;
};

}  // namespace game
