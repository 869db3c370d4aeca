#pragma once
// A floating prize balloon (primary or secondary money). A tap asks for a rewarded video; a paid
// video pops the balloon and raises RewardedWatched(500, isSecondary, SmallFeedback), on which the
// player data credits the money; the end of the pop animation closes the balloon's overlay.
//
// - While the balloon object is active it listens to QV_AdUtility::OnRewardedAdWatched; becoming
//   active also enables its colliders and unblocks it.
// - Tap: ignored while blocked; else blocked, analytics "GD_Rewarded_PrizeBalloon_Pop" ("Level",
//   "LevelTag", "Type" = "Primary" or "Secondary", funnel flag on). With no rewarded video loaded,
//   or when the show answers false (no result will come), the balloon unblocks and the no-video
//   toast shows; else the video is shown under Placement() = "MoneyBubble" + the overlay type's
//   name.
// - Ad result: REWARD for this placement: trigger "Pop", colliders off, RewardedWatched; the
//   balloon stays blocked and stops listening (a repeated result cannot pay twice). Any other
//   result, or a result for another placement, unblocks it without popping; the balloon's own
//   video still pays when its REWARD comes after that.
// - The pop animation's end event (the relay's non-parameter event) closes the overlay of
//   MoneyBubbleType() through the UI root's switchboard.
// - Arriving at an edge (edge mode) plays "Hit".
//
// Editor-set fields (scene builder code): the money bubble type, the animator, the relay and the
// colliders.

#include <string>
#include <utility>
#include <vector>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/physics/Collider.h"
#include "services/ads/AdResult.h"
#include "ui/FeedbackType.h"
#include "ui/manager/OverlayTypes.h"
#include "ui/overlays/Floating3DItemOverlayUIElement.h"

namespace game {

class Floating3DRewardedMoneyBubbleUIElement final : public Floating3DItemOverlayUIElement {
public:
    static constexpr int kRewardAmount = 500;
    static constexpr const char* kTapEvent = "GD_Rewarded_PrizeBalloon_Pop";
    static inline engine::StaticEvent<int, bool, FeedbackType> RewardedWatched;

    OverlayTypes MoneyBubbleType() const { return _moneyBubbleType; }
    bool IsSecondary() const {
        return _moneyBubbleType == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
    }
    std::string Placement() const;
    bool IsBlocked() const { return _blocked; }

    // Editor-set fields.
    void SetMoneyBubbleType(OverlayTypes type) { _moneyBubbleType = type; }
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    // Subscribes the pop-end handler to the relay at once (bound to this balloon's object).
    void SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector> relay);
    void SetColliders(std::vector<engine::Ref<engine::Collider>> colliders) {
        _colliders = std::move(colliders);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override;

private:
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from,
                             Vantora::Qarvel::AdResult result);
    void OnAnimEventOccuredNonParam();
    void SetCollidersEnabled(bool enabled);
    void ShowNoVideo();

    OverlayTypes _moneyBubbleType = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _relay;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Subscription _adSubscription;
    bool _blocked = false;
};

}  // namespace game
