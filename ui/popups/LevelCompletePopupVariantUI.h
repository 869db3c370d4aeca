#pragma once
// The body of the level-complete popup: the reward meter with its percentage, the rewarded "x2"
// button and the no-thanks button. LevelCompletePopupUI instantiates it from a template at every
// opening and destroys it at every closing.
//
// - Initialize(): wires the buttons and the animation-event relay; x2 enabled, no-thanks disabled
//   (until the opening animation's "OnEnableFinished"); "ReadyToClose" = true.
// - StartFillingProcess(from, to, required, onFinish, closeAfterwards, onUpdate, time):
//   "ReadyToClose" = false; a running fill is completed at once; a value tween from..to over
//   `time` seconds of scaled time writes the percentage, trunc(min(value * 100 / required, 100))
//   followed by "%" (and the meter bar's fill amount, min(value / required, 1)), then calls
//   onUpdate; at the end onFinish, trigger "Close" when asked, and
//   "ReadyToClose" = true. A required amount below 1 counts as 1.
// - x2 press: both buttons disabled, DoubleButtonClicked. No-thanks press: analytics
//   "UI_Button_x2_NoThanks", both disabled, trigger "Close", NoThanksButtonClicked.
// - "ClosingFinished" raises OnDisableFinish.
// - PauseAnimation() sets the animator's "Speed" to 0; ClosePopup() sets it to 1 and triggers
//   "Close".
//
// Editor-set fields (scene builder code): the animator, the two buttons, the percentage label, the
// meter bar (a filled image, optional) and the relay.

#include <functional>
#include <string>
#include <utility>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenWrapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LevelCompletePopupVariantUI final : public engine::Component {
public:
    engine::Event<> DoubleButtonClicked;
    engine::Event<> NoThanksButtonClicked;
    engine::Event<> OnDisableFinish;

    void Initialize(int currentRewardedObjectIndex);
    void StartFillingProcess(float from, float to, int requiredAmount, std::function<void()> onFinish,
                             bool closeAfterwards, std::function<void()> onUpdate, float time);
    void PauseAnimation();
    void ClosePopup();
    void OnAfterDoubleButtonClicked(bool nothanks, bool doublebutton);

    // Editor-set fields.
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetDoubleRewardButton(engine::Ref<engine::Button> button) {
        _doubleRewardButton = std::move(button);
    }
    void SetNoThanksButton(engine::Ref<engine::Button> button) { _noThanksButton = std::move(button); }
    void SetPercentageText(engine::Ref<engine::Text> text) { _percentageText = std::move(text); }
    void SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector> relay) {
        _relay = std::move(relay);
    }
    void SetFillImage(engine::Ref<engine::Image> image) { _fillImage = std::move(image); }
    const engine::Ref<engine::Image>& FillImage() const { return _fillImage; }

    const engine::Ref<engine::Button>& DoubleRewardButton() const { return _doubleRewardButton; }
    const engine::Ref<engine::Button>& NoThanksButton() const { return _noThanksButton; }
    const engine::Ref<engine::Text>& PercentageText() const { return _percentageText; }

    // The percentage text of `value` steps out of `required`.
    static std::string Percentage(float value, int required);

private:
    void OnDoubleClicked();
    void OnNoThanksClicked();
    void OnAnimEvent(const std::string& key);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _doubleRewardButton;
    engine::Ref<engine::Button> _noThanksButton;
    engine::Ref<engine::Text> _percentageText;
    engine::Ref<AnimEventTriggerDetector> _relay;
    engine::Ref<engine::Image> _fillImage;
    engine::TweenWrapper _fillTween;
};

}  // namespace game
