#pragma once
// A key chest of the chest room. A tap on a closed chest raises `ChestClicked`; the room answers
// by using a free key and calling Open(), which draws the chest's money (50 to 500, both
// included), shows it and plays the opening. An opened chest ignores taps until ResetChest() (the
// room resets every chest when it opens). Whether it pays primary or secondary money is
// editor-set.

#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "meta/chestroom/BaseChestBehaviour.h"

namespace game {

class ChestBehaviour final : public BaseChestBehaviour {
public:
    static inline engine::StaticEvent<engine::Ref<ChestBehaviour>> ChestClicked;

    bool IsRewarded() const override { return false; }
    bool IsPrimaryScore() const override { return _isPrimaryScore; }
    void OnClicked() override;
    void ResetChest() override { _isOpened = false; }

    void Open();
    bool IsOpened() const { return _isOpened; }

    // Editor-set field.
    void SetIsPrimaryScore(bool primary) { _isPrimaryScore = primary; }

private:
    bool _isPrimaryScore = true;
    bool _isOpened = false;
};

}  // namespace game
