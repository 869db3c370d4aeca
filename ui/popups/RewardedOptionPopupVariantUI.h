#pragma once
// The body of the second-chance popup: a retry button (for a rewarded video) and a no-thanks
// button, with an animator that opens the body, runs a countdown and closes it. The popup
// (RewardedOptionPopupUI) instantiates one from a template at every opening.
//
// - Awake: adds the two button listeners, listens to the animation-event relay and disables
//   both buttons; every enable clears the retry mark of the showing.
// - "OnEnableFinished" (the opening animation ended): both buttons usable.
// - "CountdownEnded" or a no-thanks press: both buttons off, trigger "Close",
//   NoThanksButtonClicked.
// - Retry press: the first of a showing sends "UI_Button_SecondChance" ("LevelIndex",
//   "LevelTag", funnel on); with a rewarded video loaded no-thanks goes off, trigger "Close" and
//   RetryButtonClicked; without one the no-video toast, and both buttons stay usable.
// The body shows no ad and grants nothing: whoever opened the popup acts on its events.
//
// Editor-set fields (scene builder code): the animator, the two buttons and the relay.

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class RewardedOptionPopupVariantUI final : public engine::Component {
public:
    engine::Event<> RetryButtonClicked;
    engine::Event<> NoThanksButtonClicked;

    void SetParts(engine::Ref<engine::Animator> animator, engine::Ref<engine::Button> retry,
                  engine::Ref<engine::Button> noThanks, engine::Ref<AnimEventTriggerDetector> relay) {
        _animator = std::move(animator);
        _retryButton = std::move(retry);
        _noThanksButton = std::move(noThanks);
        _animEventTriggerDetector = std::move(relay);
    }

protected:
    void Awake() override;
    void OnEnable() override { _retryButtonClicked = false; }

private:
    void OnAnimEvent(const std::string& key);
    void NoThanks();
    void OnRetryPressed();
    void SetButtonsInteractable(bool interactable);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _retryButton;
    engine::Ref<engine::Button> _noThanksButton;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    bool _retryButtonClicked = false;
};

}  // namespace game
