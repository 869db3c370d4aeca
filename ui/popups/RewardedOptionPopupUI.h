#pragma once
// The second-chance popup (PopupTypes::HeavenRewardedOptionPopup): offers the player another try
// for a rewarded video, with a countdown after which it declines by itself. It only reports the
// choice (WatchRewardedButtonClicked, NoThanksClicked) and closes; it shows no ad and grants
// nothing.
//
// - Open: instantiates the body from the open parameter (an engine::Prefab) or, without one,
//   from the default template, under the popup and stretched over it, and listens to the body's
//   two events.
// - The body's retry: WatchRewardedButtonClicked, then the current popup closes; the body's
//   no-thanks (also the countdown's end): NoThanksClicked, then the popup closes.
// - Close: stops listening before deactivation, destroys the body after it (deferred to the end
//   of the frame, so the body may be the one whose button callback is running).
//
// Design choices:
// - An open parameter that is neither empty nor a template is logged as an error and the
//   default template is used instead.
// - A template (the given one or the default) whose root has no RewardedOptionPopupVariantUI is
//   logged as an error; its instance is destroyed and the popup opens without a body. There is
//   no fall-back to the default template for it.
//
// Editor-set fields (scene builder code): the default template (SetDefaultPrefab) and the
// popup's own type and input blocker (PopupUI).

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "ui/manager/PopupUI.h"
#include "ui/popups/RewardedOptionPopupVariantUI.h"

namespace game {

class RewardedOptionPopupUI final : public PopupUI {
public:
    static inline engine::StaticEvent<> WatchRewardedButtonClicked;
    static inline engine::StaticEvent<> NoThanksClicked;

    void SetDefaultPrefab(engine::Prefab prefab) { _defaultPrefab = std::move(prefab); }
    // The body of the current showing; empty while closed.
    engine::Ref<RewardedOptionPopupVariantUI> CurrentPopupObject() const { return _currentPopupObject; }

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    void CloseThisPopup();

    engine::Prefab _defaultPrefab;
    engine::Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
    engine::Subscription _retrySubscription;
    engine::Subscription _noThanksSubscription;
};

}  // namespace game
