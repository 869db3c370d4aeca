#pragma once
// The base of the rewarded offers a mini-game template lists and the mini-game base shows before
// play: the mini-game asks each offer in turn whether it may open
// (CheckFrontMicroGameCanBeOpened), subscribes PopupOpened and PopupClosed, and shows the first
// that accepts with ShowPopup. An offer is not a registered screen: it shows and hides itself by
// activating its own object. Watching the ad to the end unlocks the mini-game's best tool (item
// 2) for good in the rewarded tool store; the mini-game applies it when the offer has closed.
//
// - ShowPopup(type): hides the floating balloons, enables both buttons, sets the time scale to 0
//   (the game stands still while an offer is up), remembers the kind, adds the button listeners
//   and subscribes the ad result event, raises PopupOpened, activates its object, calls
//   HandleOpenPopup (the kind's opening animation) and hides the heads-up panel's hideable
//   objects.
// - Reward press: both buttons disabled, the kind's analytics; with a rewarded video loaded the
//   ad is shown under the placement "<MiniGameTypes name><RewardedPopupType name>"
//   ("ToiletCleaningSashimi"); without one, or when the show is refused, the no-video toast and
//   both buttons usable again.
// - Ad result: a REWARD for this offer's placement stores the tools (every Selected one of items
//   0 to 2 becomes Unlock, item 2 becomes Selected; Lock stays Lock) and closes the offer with
//   HandleClosePopup(true); any other result brings the buttons back and grants nothing.
// - No-thanks press: both buttons disabled, the kind's analytics, HandleClosePopup(false).
// - HidePopup(): the time scale back to 1, listeners and the ad subscription removed, PopupClosed
//   (the mini-game continues its activation), the object deactivated, the panel's hideable
//   objects shown, "GD_LevelComplete" with "LevelNumber", "LevelTag" and "ScreenName" = the kind
//   name ("Sashimi", "Mystery"), and the balloons shown again. Only a shown offer hides.
// - HandleClosePopup(rewardedWatched): by default hides the offer at once; a kind that animates
//   its closing overrides it and hides when the animation ends.
//
// Design choices:
// - A show that the ad layer refuses (ShowRewardedAd false after HasRewardedVideo said yes) gets
//   no result event, so it is treated as "no video": otherwise the offer would wait for ever with
//   the game stopped and both buttons off.
// - Once the offer is closing (paid or declined) ad results are ignored and the buttons stay
//   off, so nothing can re-enable "no thanks" after a paid reward and send a decline after it.
// - An offer whose store or screens are missing (a test scene) logs nothing and skips that step;
//   without a tool store CheckFrontMicroGameCanBeOpened answers false.
// Since the game stands still while an offer shows, an offer's animations must run in unscaled
// time.
//
// Editor-set fields (scene builder code): the offer's kind (SetPopupType) and its two buttons
// (SetButtons).

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/MiniGameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "services/ads/AdResult.h"

namespace game {

class RewardedPopupBase : public engine::Component {
public:
    // The level session's offer kind holds this value + 1 (0: no offer).
    enum class RewardedPopupType : std::int32_t { Sashimi = 0, Mystery = 1 };
    static std::string_view ToString(RewardedPopupType type);

    // The tool item an offer unlocks.
    static constexpr int kOfferedItem = 2;

    engine::Event<> PopupOpened;
    engine::Event<> PopupClosed;

    // Default rule of both kinds: not while the rate-us prompt is open; otherwise the session's
    // offer kind must be this kind + 1 and item 2 of `type` still Lock (the store is asked only
    // when the kinds match).
    virtual bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) = 0;
    virtual bool CheckEndMicroGameCanBeOpened(MiniGameTypes type) = 0;
    virtual void HandleOpenPopup() = 0;
    virtual void HandleClosePopup(bool rewardedWatched);

    void ShowPopup(MiniGameTypes type);
    void HidePopup();

    RewardedPopupType PopupType() const { return _popupType; }
    void SetPopupType(RewardedPopupType type) { _popupType = type; }
    void SetButtons(engine::Ref<engine::Button> rewarded, engine::Ref<engine::Button> noThanks) {
        _rewardedButton = std::move(rewarded);
        _noThanksButton = std::move(noThanks);
    }
    bool IsShown() const { return _shown; }
    // The placement of the offer's rewarded ad for the mini-game it was last shown for.
    std::string Placement() const;

protected:
    RewardedPopupBase() = default;

    // The mini-game kind the offer was last shown for.
    MiniGameTypes ShownMiniGameType() const { return _miniGameTypes; }
    // The rule both kinds share (see CheckFrontMicroGameCanBeOpened).
    bool FrontOfferRule(MiniGameTypes type) const;
    // Sends `eventName` with "LevelIndex" and "LevelTag" and the funnel flag on.
    static void SendButtonEvent(const std::string& eventName);

    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;

private:
    void OnRewardedPressed();
    void OnNoThanksPressed();
    void OnRewardedAdWatched(const std::string& from, Vantora::Qarvel::AdResult result);
    void SetButtonsInteractable(bool interactable);
    void ShowHideableObjects(bool show);
    void UnlockOfferedTool();

    RewardedPopupType _popupType = RewardedPopupType::Sashimi;
    MiniGameTypes _miniGameTypes = MiniGameTypes::DeepCleaning;
    engine::Ref<engine::Button> _rewardedButton;
    engine::Ref<engine::Button> _noThanksButton;

    bool _shown = false;
    bool _closing = false;
    engine::UIEvent<>::ListenerId _rewardedListener = 0;
    engine::UIEvent<>::ListenerId _noThanksListener = 0;
    engine::Subscription _adSubscription;
};

}  // namespace game
