#pragma once
// The scripted player of the tyre-cleaning mini-game (SprayPlayer.h): it holds a finger down left
// of the tyre and steers the hose spot by spot over the tyre's face, foaming it and then rinsing
// it, through the input simulator only.

#include "engine/core/Ref.h"
#include "tests/support/minigames/SprayPlayer.h"

namespace game::tyrecleaning {
class TierCleaningMiniGameManager;
}

namespace game::test {

class TyreCleaningPlayer final : public SprayPlayer {
public:
    explicit TyreCleaningPlayer(engine::Vector2 pressAt = {190.0f, 250.0f}) : SprayPlayer(pressAt) {}

protected:
    const void* Game() const override;
    std::optional<View> Look() const override;
};

}  // namespace game::test
