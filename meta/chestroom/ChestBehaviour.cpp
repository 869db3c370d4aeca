/*
 * Lets a tap through only while the chest is closed; opening draws an amount and starts the
 * animation.
 */
#include "meta/chestroom/ChestBehaviour.h"

#include "core/config/GameConfig.h"
#include "engine/core/Random.h"

namespace game {

void ChestBehaviour::OnClicked() {
    if (!_isOpened) ChestClicked.Raise(engine::Ref<ChestBehaviour>(this));
}

void ChestBehaviour::Open() {
    _isOpened = true;
    // The + 1 makes the largest score drawable.
    SetMoneyAmount(
        engine::Random::Range(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore() + 1));
    PlayOpenAnimation();
}

}  // namespace game
