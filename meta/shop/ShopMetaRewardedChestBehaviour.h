#pragma once
// The rewarded chest of a shop scene: a tap asks for a rewarded video ("ShopRewardedChest"); when
// the video grants its reward the chest draws 750 to 1500 (GameConfig's mega-chest range, both
// included), shows the amount on its label, plays a Success haptic and its opening (trigger
// "Open"); the opening's "Opened" event pays the money through the static `ChestOpened(money,
// isRewarded, isPrimaryScore)`, which the player data credits (primary money when
// `isPrimaryScore`, else secondary). `isRewarded` is always true.
//
// - The chest shows only on a side that counts as opened before (Initialize(open, scene)); it
//   then starts its countdown label (ChestTimerBehaviour).
// - One click block is shared by every shop chest: set while a tap is handled or a video waits,
//   and after a granted reward until the scene closes. A tap while it is set does nothing, on
//   either side.
// - Without a loaded video, or when the ad layer refuses the show (no result would come), the
//   no-video text shows and the block clears. A result of another placement is ignored; a
//   result of its own ends the wait, and anything but REWARD clears the block.
// - The chest analytics (ShopMetaMinigame::SendChestRWWatchedEvent) go first on a REWARD.
// - A reward is paid once and never lost: when the scene closes before the opening's "Opened"
//   event (or the reward arrives after the scene closed), the drawn amount is paid at once.
// - Close() stops listening to the opening, clears the block and stops the countdown.
//
// Taps reach the chest through the shop's input surface (ShopCanvas), which calls OnClick(); it
// acts only while the chest is shown in the scene.
//
// Scene data: which money it pays, the money label, the animator, the relay of its animation
// events and the countdown.

#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/Text.h"
#include "meta/shared/RewardedRequest.h"
#include "services/ads/AdResult.h"

namespace game {

class ChestTimerBehaviour;
class ShopMetaMinigame;

class ShopMetaRewardedChestBehaviour : public engine::Component {
public:
    static constexpr const char* kPlacement = "ShopRewardedChest";

    // (money, isRewarded, isPrimaryScore)
    static inline engine::StaticEvent<int, bool, bool> ChestOpened;

    // Called at every opening of the scene with the side's opened-before flag.
    void Initialize(bool open, ShopMetaMinigame& shopMetaMinigame);
    void Close();
    void OnClick();
    void OnClicked();
    void OnAnimEventOccured(const std::string& eventTag);
    void ResetChest() { _clickBlock = false; }

    bool IsPrimaryScore() const { return _isPrimaryScore; }
    static bool ClickBlocked() { return _clickBlock; }
    int ContainingMoney() const { return _containingMoney; }

    // Scene data.
    void SetIsPrimaryScore(bool primary) { _isPrimaryScore = primary; }
    void SetMoneyAmountText(engine::Ref<engine::Text> text) { _moneyAmountText = std::move(text); }
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector> relay) {
        _animEventTriggerDetector = std::move(relay);
    }
    void SetChestTimer(engine::Ref<ChestTimerBehaviour> timer) { _chestTimerBehaviour = std::move(timer); }

private:
    void OnRewardedAdWatched(Vantora::Qarvel::AdResult result);
    void Pay();

    static inline engine::StaticValue<bool> _clickBlock{false};

    bool _isPrimaryScore = true;
    engine::Ref<engine::Text> _moneyAmountText;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    engine::Ref<ChestTimerBehaviour> _chestTimerBehaviour;
    engine::Ref<ShopMetaMinigame> _shopMetaMinigame;
    int _containingMoney = 0;
    bool _open = false;         // the scene is open with the chest shown
    bool _paymentDue = false;   // a granted reward not paid yet
    RewardedRequest _video;
};

}  // namespace game
