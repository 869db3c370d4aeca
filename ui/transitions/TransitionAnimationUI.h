#pragma once
// Base of the transitions that an animation plays: when it opens it fires the trigger "Play" on
// its animator, and the clip's animation event "AnimFinish" (through the relay on the animator's
// object) closes it. It listens to the relay only while open. No transition of this kind exists in
// the scene yet; a subclass supplies an animation that raises "AnimFinish" at its end.
//
// Editor-set fields (scene builder code): the animator and its event relay.

#include <utility>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/manager/TransitionUI.h"

namespace game {

class TransitionAnimationUI : public TransitionUI {
public:
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector> relay) {
        _animEventTriggerDetector = std::move(relay);
    }

protected:
    TransitionAnimationUI() = default;

    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    engine::Subscription _relaySubscription;
};

}  // namespace game
