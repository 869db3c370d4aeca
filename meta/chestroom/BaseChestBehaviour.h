#pragma once
// Base of the chests of the chest room: a tap on the chest's collider (a pointer click through
// the room camera's physics raycaster) calls OnClicked; SetMoneyAmount shows the amount on the
// chest's money label; PlayOpenAnimation plays the Success haptic and fires the animator's
// "Open" trigger. The open clip sends the animation event "Opened" (relayed by the chest's
// AnimEventTriggerDetector), and then the chest pays: its static `ChestOpened` event tells the
// player data to credit the amount (primary money when `isPrimaryScore`, else secondary money)
// and the keys manager to add it to its sums.
//
// Every amount a label has shown is paid exactly once:
// - normally on "Opened";
// - at once when the chest cannot play its opening (no animator, or its object is inactive), since
//   "Opened" would then never come;
// - by PayPendingMoney(), which the room calls before it ends a visit, for a chest whose opening
//   is still playing (the room ends 1 s after the last extra key, or at a no-thanks tap, whatever
//   the chests' animations are doing).
// A late "Opened" after that pays nothing more.
//
// Editor-set fields (scene builder code): the money label, the animator and the relay of its
// events.

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace game {

class BaseChestBehaviour : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* kOpenTrigger = "Open";
    static constexpr const char* kOpenedEvent = "Opened";

    // (money, isRewarded, isPrimaryScore): `money` is the chest's amount; `isRewarded` is true
    // for the chest opened through a rewarded video.
    static inline engine::StaticEvent<int, bool, bool> ChestOpened;

    void OnPointerClick(const engine::PointerEventPtr& eventData) override;

    virtual bool IsRewarded() const = 0;
    virtual bool IsPrimaryScore() const = 0;
    virtual void OnClicked() = 0;
    virtual void ResetChest() = 0;

    // Remembers `amount` as the chest's money and shows it on the label ("{0}").
    void SetMoneyAmount(int amount);
    void PlayOpenAnimation();
    // Pays the shown amount now if it has not been paid yet.
    void PayPendingMoney();

    int ContainingMoney() const { return _containingMoney; }
    bool HasPendingMoney() const { return _pendingPayment; }

    // Editor-set fields.
    void SetMoneyAmountText(engine::Ref<engine::Text> text) { _moneyAmountText = std::move(text); }
    void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = std::move(animator); }
    void SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector> relay) {
        _animEventTriggerDetector = std::move(relay);
    }
    engine::Ref<engine::Animator> ChestAnimator() const { return _animator; }

protected:
    void Awake() override;

private:
    void OnAnimEventOccured(const std::string& eventTag);

    engine::Ref<engine::Text> _moneyAmountText;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    int _containingMoney = 0;
    bool _pendingPayment = false;
};

}  // namespace game
