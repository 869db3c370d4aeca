#pragma once
// The mall's floor-cleaning machine: a lean mover on the mop's rule (PointerLeanMover.h, pitch 0)
// fed by a MallCleanerInputManager, with the floor's colour counter as its finish test.
//
// - OnInitialize() (after the mini-game's activation): subscribes to the relay's press, drag,
//   release, end of drag and first click. Dispose() drops them and stops the drive.
// - Every physics step, first the finish test, from the moment the component is active, finger or
//   not: once the colour counter's solid count (texels of its clean colour) is above 261500 and
//   the machine has not finished, it disposes itself, calls FinishGame on the running
//   MallCleaningMinigameManager and marks itself finished; it finishes once, at the step the
//   count first passes the threshold, even if the count stays above. Then the drive (the lean
//   step while the finger moves). After the finish the machine answers no touch; its last
//   velocity is slowed by the body's drag.
// - A missing relay or counter is logged at OnInitialize; without a counter the level never ends.
//
// Editor-set: SetInputManager, SetChangeCounter, the lean mover's body and camera.

#include "engine/core/Ref.h"
#include "engine/paint/ColorCounter.h"
#include "minigames/shared/mover/LeanRelayInput.h"
#include "minigames/shared/mover/PointerLeanMover.h"

namespace game::mallcleaning {

class MallCleanerController final : public PointerLeanMover {
public:
    static constexpr int kFinishSolidCount = 261500;

    MallCleanerController() : PointerLeanMover(0.0f) {}

    void SetInputManager(const engine::Ref<MallCleanerInputManager>& input) { _inputManager = input; }
    void SetChangeCounter(const engine::Ref<engine::ColorCounter>& counter) { ChangeCounter = counter; }

    void OnInitialize();

    engine::Ref<engine::ColorCounter> ChangeCounter;
    bool IsGameFinished() const { return _gameFinished; }

protected:
    void FixedUpdate() override;

private:
    engine::Ref<MallCleanerInputManager> _inputManager;
    bool _gameFinished = false;
};

}  // namespace game::mallcleaning
