#pragma once
// The base of the rewarded offers a mini-game template lists and the mini-game base shows before
// play (or after it): the mini-game asks each offer in turn whether it may open
// (CheckFrontMicroGameCanBeOpened / CheckEndMicroGameCanBeOpened), subscribes PopupOpened and
// PopupClosed, and shows the first that accepts with ShowPopup. An offer is not a registered
// screen: it shows and hides itself by activating its own object.
//
// What this base does:
// - ShowPopup(type): hides the floating balloons, sets the time scale to 0 (the game stands still
//   while an offer is up), remembers the mini-game kind, raises PopupOpened, activates its object
//   and calls HandleOpenPopup (the kind's opening animation).
// - HidePopup(): sets the time scale back to 1, raises PopupClosed (the mini-game continues its
//   activation), deactivates its object and shows the balloons again.
// - HandleClosePopup(rewardedWatched): by default hides the offer at once; a kind that animates
//   its closing overrides it and hides when the animation ends.
// A concrete offer decides when it may open, what its buttons send, and how it opens and closes.
// Since the game stands still while an offer shows, an offer's animations must run in unscaled
// time.
//
// Editor-set field (scene builder code): the offer's kind (SetPopupType).

#include <cstdint>

#include "core/config/MiniGameTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class RewardedPopupBase : public engine::Component {
public:
    // The level session's offer kind holds this value + 1 (0: no offer).
    enum class RewardedPopupType : std::int32_t { Sashimi = 0, Mystery = 1 };

    engine::Event<> PopupOpened;
    engine::Event<> PopupClosed;

    virtual bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) = 0;
    virtual bool CheckEndMicroGameCanBeOpened(MiniGameTypes type) = 0;
    virtual void HandleOpenPopup() = 0;
    virtual void HandleClosePopup(bool rewardedWatched);

    void ShowPopup(MiniGameTypes type);
    void HidePopup();

    RewardedPopupType PopupType() const { return _popupType; }
    void SetPopupType(RewardedPopupType type) { _popupType = type; }

protected:
    RewardedPopupBase() = default;

    // The mini-game kind the offer was last shown for.
    MiniGameTypes ShownMiniGameType() const { return _miniGameTypes; }

    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;

private:
    RewardedPopupType _popupType = RewardedPopupType::Sashimi;
    MiniGameTypes _miniGameTypes = MiniGameTypes::DeepCleaning;
};

}  // namespace game
