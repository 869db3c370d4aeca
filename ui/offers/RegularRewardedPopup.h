#pragma once
// The item-pop offer (RewardedPopupType::Sashimi): the mini-game's best tool pops out of its
// card for a rewarded video. Button events "UI_Button_Rewarded_ItemPop" and
// "UI_Button_ItemPop_NoThanks".

#include "ui/offers/AnimatedRewardedPopup.h"

namespace game {

class RegularRewardedPopup final : public AnimatedRewardedPopup {
protected:
    void HandleRewardedButtonEvent() override { SendButtonEvent("UI_Button_Rewarded_ItemPop"); }
    void HandleNoThanksButtonEvent() override { SendButtonEvent("UI_Button_ItemPop_NoThanks"); }
};

}  // namespace game
