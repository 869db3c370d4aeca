#pragma once
// Plays the deep-cleaning mini-game as a player does. Hose stage: after the level has settled a
// finger goes down and stays down, steering the spray gun with the d-pad from stain to stain
// (the nearest one not foamed yet; the ratio that lands the spray there is the hose's aim
// inverted). Vacuum stage: once the hose is put away the finger lifts, goes down again (the
// vacuum's input) and drags the vacuum over the fabric row by row, back and forth, until the
// level ends.

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "tests/support/minigames/MiniGamePlayer.h"
#include "tests/support/minigames/ToolChase.h"

namespace game::deepcleaning {
class DeepCleaningMinigameManager;
}

namespace game::test {

class DeepCleaningPlayer final : public MiniGamePlayer {
public:
    static constexpr int kSettleFrames = 10;
    static constexpr float kDpadStepPixels = 9.0f;
    static constexpr float kVacuumStepPixels = 6.0f;

    explicit DeepCleaningPlayer(engine::Vector2 pressAt = {270.0f, 330.0f}) : _pressAt(pressAt) {}

    void BeforeFrame(engine::InputSimulator& fingers) override;

    // Stains the player aimed at, and corners of the vacuum's sweep passed so far.
    int StainsAimed() const { return _stainsAimed; }
    std::size_t Passed() const { return _sweep ? _sweep->Passed() : 0; }

private:
    void SteerHose(engine::InputSimulator& fingers, deepcleaning::DeepCleaningMinigameManager& manager);
    void SweepVacuum(engine::InputSimulator& fingers, deepcleaning::DeepCleaningMinigameManager& manager);

    engine::Ref<deepcleaning::DeepCleaningMinigameManager> _manager;
    std::optional<RowSweep> _sweep;
    engine::Vector2 _pressAt;
    engine::Vector2 _finger;
    const void* _stain = nullptr;
    int _stainsAimed = 0;
    int _framesSeen = 0;
    bool _pressed = false;
    bool _vacuumStage = false;
};

}  // namespace game::test
