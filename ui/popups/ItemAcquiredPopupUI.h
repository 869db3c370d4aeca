#pragma once
// The item-acquired child of the level-complete popup, shown when the reward meter is full: it
// offers the next reward item for a rewarded video ("GetRewardedItem").
//
// - Initialize(): wires the buttons, the relay and the ad result; get-reward enabled, no-thanks
//   disabled (until "OnEnableFinished"). Dispose() removes all of that.
// - Get-reward press: both disabled, analytics "UI_Button_Rewarded_Get" (with "ItemNo"), then
//   the video; with none loaded (or a show that answers false) the no-video toast and both
//   buttons enabled again.
// - Ad result for "GetRewardedItem": not paid: both enabled again; paid: GetRewardButtonClicked
//   and trigger "Close" with both buttons kept disabled.
// - No-thanks press: both disabled, trigger "Close", analytics "UI_Button_Get_NoThanks",
//   NoThanksButtonClicked.
// - "ClosingFinished" raises PopupClosed.
//
// Choices: a paid result does not enable no-thanks before it closes the child. Enabled, a
// no-thanks pressed during the closing animation would raise RewardedObjectNotClaimed after
// RewardedObjectClaimed for the same item.
//
// Editor-set fields (scene builder code): the animator, the two buttons and the relay.

#include <string>
#include <utility>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "services/ads/AdResult.h"

namespace game {

class ItemAcquiredPopupUI final : public engine::Component {
public:
    static constexpr const char* kPlacement = "GetRewardedItem";

    engine::Event<> GetRewardButtonClicked;
    engine::Event<> NoThanksButtonClicked;
    engine::Event<> PopupClosed;

    void Initialize(int currentRewardedObjectIndex);
    void Dispose();

    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetGetRewardButton(engine::Ref<engine::Button> button) { _getRewardButton = std::move(button); }
    void SetNoThanksButton(engine::Ref<engine::Button> button) { _noThanksButton = std::move(button); }
    void SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector> relay) {
        _relay = std::move(relay);
    }
    const engine::Ref<engine::Button>& GetRewardButton() const { return _getRewardButton; }
    const engine::Ref<engine::Button>& NoThanksButton() const { return _noThanksButton; }

private:
    void SetButtons(bool getReward, bool noThanks);
    void OnGetReward();
    void OnNoThanks();
    void OnRewardedAdWatched(const std::string& from, Vantora::Qarvel::AdResult result);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _getRewardButton;
    engine::Ref<engine::Button> _noThanksButton;
    engine::Ref<AnimEventTriggerDetector> _relay;
    engine::Subscription _adSubscription;
};

}  // namespace game
