#pragma once
// The rate-us prompt (overlay type OverlayTypes::AndroidRateUsOverlayUI). RateUsManager calls
// Enable() once per completed level from a configured level on; the prompt decides whether to
// appear and offers two buttons: Rate opens the store page (through the services layer's rating
// system) and stops the prompt for good; No thanks only closes it.
//
// Stored integers (default 0, written through at each change):
//   "__RATEUSANDROID__"              0 still active, 1 the player chose to rate, 2 shown
//                                    _maxShowCount times (1 and 2 are final)
//   "__RATEUSANDROIDATTEMPTCOUNT__"  calls of Enable while the state was 0 (ShowAttempts)
//   "__RATEUSANDROIDSHOWCOUNT__"     times the prompt opened (ShowCount)
//
// Enable(): nothing unless the state is 0; a = ShowAttempts, a + 1 stored; the prompt opens only
// when a modulo GameConfig::RateUsShowInEachXCall() is 0 (the count before the increment: calls 1,
// 15, 29, ... with the default 14); it opens through UIManager::OpenOverlay, ShowCount grows and
// the state becomes 2 once ShowCount reaches _maxShowCount.
// Open: OnBeforeOpen wires both buttons (and makes them interactable), OnAfterOpen plays
// "Rate_Us_Opening" from its start; OnBeforeClose unwires them. Disable() plays "Rate_Us_Ending"
// (PlayAnimationNamed, speed 1) and then closes the overlay through UIManager::CloseOverlay.
// PlayAnimationNamed(name, animator, action, speed): when the animator has that state on layer 0,
// sets every float parameter "Direction" to speed, plays the state from its start, waits (a task on
// this overlay) until the animator is in it, then the state's length in game time, then runs
// action; else runs action at once (an animator without the ending closes the prompt at once).
//
// Design choices (guards against faults of the plain rules):
// - A RateUsShowInEachXCall below 1 (a bad remote value) would divide by zero: it is logged and the
//   call counts as an attempt that does not open the prompt ("never").
// - The first tap on either button makes both non-interactable until the prompt opens again, so
//   a second tap during the ending neither opens the store twice nor starts a second close.
// - A call that passes the test while the prompt is still open does not count a second show.
// - The wait for the animator to enter the state gives up after kStateEnterTimeout seconds of
//   real time and runs the action, so the prompt can always close.
//
// Editor-set fields (scene builder code, AndroidRateUsBuilder.h): the animator, both buttons and
// _maxShowCount.

#include <functional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Button.h"
#include "ui/manager/OverlayUI.h"

namespace game {

class AndroidRateUs final : public OverlayUI {
public:
    static constexpr std::string_view kStateKey = "__RATEUSANDROID__";
    static constexpr std::string_view kAttemptCountKey = "__RATEUSANDROIDATTEMPTCOUNT__";
    static constexpr std::string_view kShowCountKey = "__RATEUSANDROIDSHOWCOUNT__";
    static constexpr std::string_view kOpeningState = "Rate_Us_Opening";
    static constexpr std::string_view kEndingState = "Rate_Us_Ending";
    static constexpr std::string_view kDirectionParameter = "Direction";
    static constexpr float kStateEnterTimeout = 2.0f;

    static constexpr int kActive = 0;
    static constexpr int kRated = 1;
    static constexpr int kExhausted = 2;

    void Enable();
    void Disable();
    void PlayAnimationNamed(std::string_view name, engine::Animator* animator, std::function<void()> action,
                            float speed);

    static int State();
    static int ShowAttempts();
    static int ShowCount();

    // Editor-set fields.
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetNoThanksButton(engine::Ref<engine::Button> button) { _noThanksButton = std::move(button); }
    void SetRateButton(engine::Ref<engine::Button> button) { _rateButton = std::move(button); }
    void SetMaxShowCount(int count) { _maxShowCount = count; }
    int MaxShowCount() const { return _maxShowCount; }

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void OnRateUsClicked();
    void OnNoThanksClicked();
    void SetButtonsInteractable(bool interactable);
    class UIManager* Switchboard() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _noThanksButton;
    engine::Ref<engine::Button> _rateButton;
    int _maxShowCount = 3;
    engine::UIEvent<>::ListenerId _rateListener = 0;
    engine::UIEvent<>::ListenerId _noThanksListener = 0;
    engine::TaskHandle _animationTask;
};

}  // namespace game
