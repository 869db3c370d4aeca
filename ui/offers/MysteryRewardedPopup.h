#pragma once
// The gift-box offer (RewardedPopupType::Mystery): a wrapped gift that opens on the mini-game's
// best tool for a rewarded video. Button events "UI_Button_Rewarded_GiftBox" and
// "UI_Button_GiftBox_NoThanks".

#include "ui/offers/AnimatedRewardedPopup.h"

namespace game {

class MysteryRewardedPopup final : public AnimatedRewardedPopup {
protected:
    void HandleRewardedButtonEvent() override { SendButtonEvent("UI_Button_Rewarded_GiftBox"); }
    void HandleNoThanksButtonEvent() override { SendButtonEvent("UI_Button_GiftBox_NoThanks"); }
};

}  // namespace game
