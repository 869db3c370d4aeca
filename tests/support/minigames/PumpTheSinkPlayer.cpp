/*
 * Queues one whole rub at a time and returns early until the simulator has played it, repeating
 * while the game is unfinished and the plunger has started.
 */
#include "tests/support/minigames/PumpTheSinkPlayer.h"

#include <vector>

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/math/Vector2.h"
#include "engine/time/Time.h"
#include "minigames/pumpthesink/Plunger.h"
#include "minigames/pumpthesink/PumpTheSinkMinigameManager.h"

namespace game::test {

void PumpTheSinkPlayer::BeforeFrame(engine::InputSimulator& fingers) {
    auto* game = RunningManager<pumpthesink::PumpTheSinkMinigameManager>();
    if (!game || game->GameFinished()) return;
    if (engine::Time::FrameCount() < _busyUntil) return;
    const pumpthesink::Plunger* plunger = game->CurrentPlunger().Get();
    if (!plunger || !plunger->Started()) return;  // still entering
    // A brisk rub: four swings over half a second, then the finger lifts.
    const std::vector<engine::Vector2> path{
        {150.0f, 470.0f}, {330.0f, 500.0f}, {150.0f, 530.0f}, {330.0f, 500.0f}, {150.0f, 470.0f}};
    fingers.DragPath(0, path, 30);
    // Read after DragPath so that it covers the rub just queued; read earlier, it would let the
    // next call stack another rub behind it.
    _busyUntil = fingers.NextFreeFrame(0);
    ++_rubs;
}

}  // namespace game::test
