// A tool, not a test: plays each deep-cleaning level with its scripted player in a window and
// writes four PNGs per level into the current folder: <level>-start.png as the gun sprays its
// first stains, <level>-switch.png as the vacuum comes in, <level>-middle.png with the fabric half
// clean and <level>-end.png with the clean fabric and the finishing sparkle. Run it on a virtual
// display:
//     tests/engine/backend/gl/run-under-xvfb.sh build/<dir>/tests/minigames/deepcleaning/deepcleaning_shots

#include <cstdio>
#include <string>

#include "core/config/GameConfig.h"
#include "engine/backend/gl/Window.h"
#include "minigames/deepcleaning/DeepCleaningMinigameManager.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/DeepCleaningPlayer.h"
#include "tests/support/minigames/LevelShots.h"

namespace {

using game::deepcleaning::DeepCleaningMinigameManager;
using game::deepcleaning::VacuumController;

const DeepCleaningMinigameManager* Running() {
    return game::test::RunningManager<DeepCleaningMinigameManager>();
}

}  // namespace

int main() {
    std::string error;
    bool ok = true;
    for (const game::LevelIDs id : {game::LevelIDs::Aa, game::LevelIDs::Ab, game::LevelIDs::Ac}) {
        game::test::TempDataDirectory dir;
        game::test::GameTestWorld game(dir.Path(), [id] {
            game::GameConfig::SetLevelOrder({id, game::LevelIDs::Na});
        });
        auto window = engine::gl::Window::Open({.title = "deep-cleaning shots"}, error);
        if (!window) {
            std::fprintf(stderr, "no window: %s\n", error.c_str());
            return 77;
        }
        game::test::DeepCleaningPlayer player;
        const std::string tag(game::ToString(id));
        ok = ShootWhen(
                 game, *window, player,
                 [] {
                     const auto* m = Running();
                     return m && m->Hose() && m->Hose()->HitCount() >= 2;
                 },
                 0.2, tag + "-start.png") &&
             ok;
        ok = ShootWhen(
                 game, *window, player,
                 [] {
                     const auto* m = Running();
                     return m && m->StageSwitches() > 0;
                 },
                 0.3, tag + "-switch.png") &&
             ok;
        ok = ShootWhen(
                 game, *window, player,
                 [] {
                     const auto* m = Running();
                     return m && m->Vacuum() &&
                            m->Vacuum()->CleanCount() * 2 >= VacuumController::kCleanThreshold;
                 },
                 0.0, tag + "-middle.png") &&
             ok;
        ok = ShootWhen(
                 game, *window, player,
                 [] {
                     const auto* m = Running();
                     return m && m->Vacuum() && m->Vacuum()->IsVacuumFinished();
                 },
                 1.2, tag + "-end.png") &&
             ok;
    }
    return ok ? 0 : 1;
}
