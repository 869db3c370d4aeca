#pragma once
// Plays the cheese-puff mini-game as a player does. Collector phase: a finger goes down in the
// lower part of the screen, and every frame drags a little toward closing the on-screen gap
// between the collector's mouth and the nearest loose puff, until no loose puff is left. Vacuum
// phase: once the vacuum has come into the picture, the finger lifts and goes down again (the
// vacuum listens to its own input), then sweeps the vacuum's head over the table row by row,
// back and forth, until the level ends.

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/minigames/MiniGamePlayer.h"
#include "tests/support/minigames/ToolChase.h"

namespace game::cheesypuff {
class CheesePuffMinigameManager;
}

namespace game::test {

class CheesyPuffPlayer final : public MiniGamePlayer {
public:
    static constexpr float kCollectStepPixels = 12.0f;
    static constexpr float kSweepStepPixels = 6.0f;
    static constexpr int kSettleFrames = 10;
    static constexpr int kVacuumEntranceFrames = 40;

    explicit CheesyPuffPlayer(engine::Vector2 pressAt = {230.0f, 220.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    int PuffsLeft() const { return _puffsLeft; }
    bool Sweeping() const { return _sweeping; }

private:
    void Collect(engine::InputSimulator& fingers, cheesypuff::CheesePuffMinigameManager& manager);
    void Sweep(engine::InputSimulator& fingers, cheesypuff::CheesePuffMinigameManager& manager);
    void PressOrDrag(engine::InputSimulator& fingers, const engine::Vector2& step);

    engine::Ref<cheesypuff::CheesePuffMinigameManager> _manager;
    engine::Ref<engine::GameObject> _puff;
    std::optional<RowSweep> _sweep;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    int _framesSeen = 0;
    int _vacuumFrames = 0;
    int _puffsLeft = -1;
    bool _pressed = false;
    bool _sweeping = false;
};

}  // namespace game::test
