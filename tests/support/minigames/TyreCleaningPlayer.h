#pragma once
// The scripted player of the tyre-cleaning mini-game: it puts a finger down beside the tyre and
// keeps it down for the whole level, steering the hose with the d-pad: it looks at the tyre's face
// for the nearest spot the current hose has not done yet (not foamed in the foam stage, not clean
// in the rinse stage), works out the d-pad ratio that brings the hose's spray there, and slides
// the finger toward it at most kMaxStepPixels per frame. The finger stays down through the switch
// to the water hose, which then sprays at once.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::tyrecleaning {
class TierCleaningMiniGameManager;
}

namespace game::test {

class TyreCleaningPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    static constexpr float kMaxStepPixels = 7.0f;

    explicit TyreCleaningPlayer(engine::Vector2 pressAt = {190.0f, 250.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Spots the player aimed at.
    int Targets() const { return _targets; }

private:
    engine::Ref<tyrecleaning::TierCleaningMiniGameManager> _manager;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    std::optional<engine::Vector3> _spot;  // world point on the tyre's face
    int _framesSeen = 0;
    bool _pressed = false;
    int _targets = 0;
};

}  // namespace game::test
