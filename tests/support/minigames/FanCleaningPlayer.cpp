#include "tests/support/minigames/FanCleaningPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "minigames/fancleaning/FC_FanBehaviour.h"
#include "minigames/fancleaning/FC_Gameplay.h"
#include "minigames/fancleaning/FC_MiniGameManager.h"

namespace game::test {

void FanCleaningPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* game = RunningManager<fancleaning::FC_MiniGameManager>();
    if (!game) return;
    const fancleaning::FC_Gameplay* gamePlay = game->GamePlay().Get();
    const bool done = game->IsFinished() || (gamePlay && gamePlay->IsFinished());
    const fancleaning::FC_FanBehaviour* fan = gamePlay ? gamePlay->Fan().Get() : nullptr;
    if (_holding) {
        ++_heldFrames;
        // A press in the level's very first frame comes before the input surface listens (its
        // input manager starts after that frame's input stage), so it does not turn the fan: lift
        // the finger and press again.
        const bool ignored = _heldFrames > kPatienceFrames && fan && !fan->IsRotating();
        if (done || ignored) {
            fingers.Release(0);
            _holding = false;
        }
    } else if (!done && fingers.NextFreeFrame(0) <= engine::Time::FrameCount() + 1) {
        _heldFrames = 0;
        fingers.Press(0, engine::Vector2(static_cast<float>(engine::Screen::Width()) * 0.5f,
                                         static_cast<float>(engine::Screen::Height()) * 0.45f));
        _holding = true;
        ++_holds;
    }
}

}  // namespace game::test
