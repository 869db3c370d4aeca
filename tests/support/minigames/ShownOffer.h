#pragma once
// Taps a player makes on the interface over a running mini-game: the middle of a UI element, and
// "no thanks" on the front offer shown over it.

#include "core/minigame/MiniGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/game/GameTestWorld.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {

// Taps the middle of a UI element, as a finger does.
inline void TapElement(GameTestWorld& world, const engine::Transform& element) {
    const auto corners = engine::RectTransform::Require(element.gameObject()).WorldCorners();
    world.Input().Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
}

// The rewarded offer shown over the mini-game, or null.
inline RewardedPopupBase* ShownOffer(const MiniGameManager& manager) {
    for (auto* offer : manager.gameObject().GetComponentsInChildren<RewardedPopupBase>(true))
        if (offer->gameObject().ActiveInHierarchy()) return offer;
    return nullptr;
}

// Lets the front offer shown over the mini-game open, taps its "no thanks" and waits until it
// has closed. False when no offer shows, the game was not frozen under it, or it did not close.
inline bool DeclineShownOffer(GameTestWorld& world, const MiniGameManager& manager) {
    RewardedPopupBase* offer = ShownOffer(manager);
    if (!offer || engine::Time::TimeScale() != 0.0f) return false;
    world.StepSeconds(1.0);
    engine::Transform* noThanks = offer->transform().Find("Body/NoThanksButton");
    if (!noThanks) return false;
    TapElement(world, *noThanks);
    return world.RunUntil([offer] { return !offer->gameObject().ActiveInHierarchy(); }, 5.0) &&
           engine::Time::TimeScale() == 1.0f;
}

}  // namespace game::test
