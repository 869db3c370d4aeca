#pragma once
// What the two front offers share: the rule of RewardedPopupBase for opening before a
// mini-game, never after one, and an animator that plays the offer in and out.
//
// - HandleOpenPopup: trigger "Start" (the opening) and listen to the animator's event relay.
// - HandleClosePopup(rewardedWatched): trigger "Open" (the gift or item opens) after a paid ad,
//   "Close" otherwise; the offer hides (HidePopup) when the closing animation raises "Finish".
// - The animator is expected to update in unscaled time: the game stands still while the offer
//   shows (the builder sets it).
// The kinds differ only in the names of their button events.
//
// Editor-set fields (scene builder code): the animator and its relay (SetAnimation).

#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game {

class AnimatedRewardedPopup : public RewardedPopupBase {
public:
    bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) override { return FrontOfferRule(type); }
    bool CheckEndMicroGameCanBeOpened(MiniGameTypes) override { return false; }
    void HandleOpenPopup() override;
    void HandleClosePopup(bool rewardedWatched) override;

    void SetAnimation(engine::Ref<engine::Animator> animator, engine::Ref<AnimEventTriggerDetector> relay) {
        _animator = std::move(animator);
        _animEventTrigger = std::move(relay);
    }

protected:
    AnimatedRewardedPopup() = default;

private:
    void OnAnimEvent(const std::string& key);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTrigger;
    engine::Subscription _relaySubscription;
};

}  // namespace game
