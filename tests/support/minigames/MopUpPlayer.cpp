/*
 * Supplies FloorSweepPlayer with the mop-up level's floor rectangle, running manager, mop
 * transform and finished flag. The manager is looked up on every call, so the overrides give null
 * or false while another mini-game runs.
 */
#include "tests/support/minigames/MopUpPlayer.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "minigames/mopup/MopUpMiniGameManager.h"
#include "minigames/mopup/MopUpScene.h"

namespace game::test {

namespace {

mopup::MopUpMiniGameManager* Running() {
    return RunningManager<mopup::MopUpMiniGameManager>();
}

FloorSweepPlayer::Sweep MopSweep() {
    // The head's brush is 1.1 across; the walls keep its centre about 0.4 from the edges.
    const float hx = mopup::kFloorSize.x * 0.5f - 0.45f, hz = mopup::kFloorSize.y * 0.5f - 0.45f;
    // Limits of the mop's centre come first: a floor 8 wide would give hx = 4 - 0.45 = 3.55 to
    // either side.
    return {mopup::kFloorCentre.x - hx,
            mopup::kFloorCentre.x + hx,
            mopup::kFloorCentre.z - hz,
            mopup::kFloorCentre.z + hz,
            0.75f,
            3.2f};
}

}  // namespace

MopUpPlayer::MopUpPlayer() : FloorSweepPlayer(MopSweep()) {}

MiniGameManager* MopUpPlayer::RunningGame() const {
    return Running();
}

engine::Transform* MopUpPlayer::Tool() const {
    mopup::MopUpMiniGameManager* manager = Running();
    MopMover* mop = manager ? manager->Mop().Get() : nullptr;
    return mop ? &mop->transform() : nullptr;
}

bool MopUpPlayer::FloorIsClean() const {
    mopup::MopUpMiniGameManager* manager = Running();
    // Goes by the manager's finished state, not by measuring the mud.
    return manager && manager->IsGameFinished();
}

}  // namespace game::test
