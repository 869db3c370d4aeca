/*
 * Supplies FloorSweepPlayer with what it needs for the mall: the rectangle to sweep, the running
 * manager, the machine's transform and the finished flag. Each override looks the manager up
 * afresh through Running(), so nothing is kept between calls and a level of another kind gives
 * null or false.
 */
#include "tests/support/minigames/MallCleaningPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "minigames/mallcleaning/MallCleanerController.h"
#include "minigames/mallcleaning/MallCleaningMinigameManager.h"
#include "minigames/mallcleaning/MallCleaningScene.h"

namespace game::test {

namespace {

mallcleaning::MallCleaningMinigameManager* Running() {
    return RunningManager<mallcleaning::MallCleaningMinigameManager>();
}

FloorSweepPlayer::Sweep MallSweep() {
    // The deck's brush is 1.5 across; the kerbs keep the machine's centre 0.6 from the edges.
    const float hx = mallcleaning::kFloorSize.x * 0.5f - 0.6f, hz = mallcleaning::kFloorSize.y * 0.5f - 0.6f;
    // The first four values are the limits of the machine's centre in x and z. A floor 10 wide
    // would give hx = 5 - 0.6 = 4.4 to either side.
    return {mallcleaning::kFloorCentre.x - hx,
            mallcleaning::kFloorCentre.x + hx,
            mallcleaning::kFloorCentre.z - hz,
            mallcleaning::kFloorCentre.z + hz,
            1.0f,
            3.6f};
}

}  // namespace

MallCleaningPlayer::MallCleaningPlayer() : FloorSweepPlayer(MallSweep()) {}

MiniGameManager* MallCleaningPlayer::RunningGame() const {
    return Running();
}

engine::Transform* MallCleaningPlayer::Tool() const {
    mallcleaning::MallCleaningMinigameManager* manager = Running();
    mallcleaning::MallCleanerController* machine = manager ? manager->Machine().Get() : nullptr;
    return machine ? &machine->transform() : nullptr;
}

bool MallCleaningPlayer::FloorIsClean() const {
    mallcleaning::MallCleaningMinigameManager* manager = Running();
    return manager && manager->IsGameFinished();
}

}  // namespace game::test
