#pragma once
// A floating prize balloon (primary or secondary money). RewardedWatched(amount, isSecondary,
// feedback) is raised when a rewarded video watched for it has paid; the player data credits the
// money at once. No prize balloon is in the scene yet, so RewardedWatched is never raised.

#include "engine/core/WorldStatic.h"
#include "ui/FeedbackType.h"
#include "ui/overlays/Floating3DItemOverlayUIElement.h"

namespace game {

class Floating3DRewardedMoneyBubbleUIElement final : public Floating3DItemOverlayUIElement {
public:
    static inline engine::StaticEvent<int, bool, FeedbackType> RewardedWatched;
};

}  // namespace game
