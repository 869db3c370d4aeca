#pragma once
// Plays the teddy-bear mini-game as a player does: after the level has settled, a finger goes
// down in the lower part of the screen (the sucker switches on) and drags the sucker over the
// toy row by row, back and forth, from its feet to its ears, until the level ends.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"
#include "tests/support/minigames/ToolChase.h"

namespace game::teddybear {
class TeddyBearMinigameManager;
}

namespace game::test {

class TeddyBearPlayer final : public MiniGamePlayer {
public:
    static constexpr float kStepPixels = 6.0f;
    static constexpr int kSettleFrames = 10;

    explicit TeddyBearPlayer(engine::Vector2 pressAt = {230.0f, 220.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Corners of the sweep passed so far.
    std::size_t Passed() const { return _sweep ? _sweep->Passed() : 0; }

private:
    engine::Ref<teddybear::TeddyBearMinigameManager> _manager;
    std::optional<RowSweep> _sweep;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    int _framesSeen = 0;
    bool _pressed = false;
};

}  // namespace game::test
