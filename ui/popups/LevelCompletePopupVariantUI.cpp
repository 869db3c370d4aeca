/*
 * Animates the reward meter of one body and turns its button presses and animation keys into
 * events for the popup that owns it. The popup decides what a press leads to and calls back in to
 * set the buttons or start a step. A step runs as a tween that writes the text and the bar, then
 * calls the popup's check, and only then triggers "Close" if asked.
 */
#include "ui/popups/LevelCompletePopupVariantUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/popups/LevelCompleteAnalytics.h"

namespace game {

void LevelCompletePopupVariantUI::Initialize(int) {
    if (_doubleRewardButton) {
        // Removed before adding, so calling Initialize again does not make one press count twice.
        _doubleRewardButton->OnClick.RemoveAllListeners();
        _doubleRewardButton->OnClick.AddListener(gameObject(), [this] { OnDoubleClicked(); });
    }
    if (_noThanksButton) {
        _noThanksButton->OnClick.RemoveAllListeners();
        _noThanksButton->OnClick.AddListener(gameObject(), [this] { OnNoThanksClicked(); });
    }
    if (_relay) {
        _relay->AnimEventOccured.Unsubscribe(gameObject());
        _relay->AnimEventOccured.Subscribe(gameObject(),
                                           [this](const std::string& key) { OnAnimEvent(key); });
    }
    OnAfterDoubleButtonClicked(false, true);
    if (_animator) _animator->SetBool("ReadyToClose", true);
}

// Cuts off the fraction and stops at 100: 1 of 3 gives "33%", 5 of 4 gives "100%". A required
// amount below 1 is taken as 1 to avoid dividing by zero.
std::string LevelCompletePopupVariantUI::Percentage(float value, int required) {
    const float percent = std::min(value * 100.0f / static_cast<float>(std::max(required, 1)), 100.0f);
    return std::to_string(static_cast<int>(std::trunc(percent))) + "%";
}

void LevelCompletePopupVariantUI::StartFillingProcess(float from, float to, int requiredAmount,
                                                      std::function<void()> onFinish, bool closeAfterwards,
                                                      std::function<void()> onUpdate, float time) {
    if (_animator) _animator->SetBool("ReadyToClose", false);
    // Ends the step still in progress, so two tweens do not write to the same bar.
    _fillTween.Cancel(true);
    // The popup can destroy this body while the tween runs, so the callbacks hold a Ref and test
    // it before touching members.
    engine::Ref<LevelCompletePopupVariantUI> self(*this);
    auto tween =
        engine::Tween::Value(gameObject(), from, to, time, [self, requiredAmount, onUpdate](float value) {
            if (!self) return;
            if (self->_percentageText) self->_percentageText->SetText(Percentage(value, requiredAmount));
            if (self->_fillImage)
                self->_fillImage->SetFillAmount(
                    std::clamp(value / static_cast<float>(std::max(requiredAmount, 1)), 0.0f, 1.0f));
            if (onUpdate) onUpdate();
        });
    tween.SetOnComplete([self, onFinish = std::move(onFinish), closeAfterwards] {
        // Runs before the "Close" trigger: the check may find the meter full and pause the
        // animator, which then holds the closing clip.
        if (onFinish) onFinish();
        if (!self || !self->_animator) return;
        if (closeAfterwards) self->_animator->SetTrigger("Close");
        self->_animator->SetBool("ReadyToClose", true);
    });
    _fillTween = engine::TweenWrapper(tween, gameObject());
}

void LevelCompletePopupVariantUI::PauseAnimation() {
    if (_animator) _animator->SetFloat("Speed", 0.0f);
}

void LevelCompletePopupVariantUI::ClosePopup() {
    if (!_animator) return;
    // Speed is restored first, because after PauseAnimation the closing clip would stand still and
    // not reach its end key.
    _animator->SetFloat("Speed", 1.0f);
    _animator->SetTrigger("Close");
}

void LevelCompletePopupVariantUI::OnAfterDoubleButtonClicked(bool nothanks, bool doublebutton) {
    if (_noThanksButton) _noThanksButton->SetInteractable(nothanks);
    if (_doubleRewardButton) _doubleRewardButton->SetInteractable(doublebutton);
}

void LevelCompletePopupVariantUI::OnDoubleClicked() {
    // Off before the event: with no video the popup's handler turns both on again inside Raise,
    // and disabling afterwards would leave them dead.
    OnAfterDoubleButtonClicked(false, false);
    DoubleButtonClicked.Raise();
}

void LevelCompletePopupVariantUI::OnNoThanksClicked() {
    level_complete_analytics::Send("UI_Button_x2_NoThanks");
    // Both stay off while the card shrinks, so x2 cannot be pressed on a closing popup.
    OnAfterDoubleButtonClicked(false, false);
    if (_animator) _animator->SetTrigger("Close");
    NoThanksButtonClicked.Raise();
}

void LevelCompletePopupVariantUI::OnAnimEvent(const std::string& key) {
    if (key == "OnEnableFinished") {
        if (_noThanksButton) _noThanksButton->SetInteractable(true);
    } else if (key == "ClosingFinished") {
        // Raised at the end of the shrink, not at the press, so the popup is closed only after the
        // animation has played.
        OnDisableFinish.Raise();
    }
}

}  // namespace game
