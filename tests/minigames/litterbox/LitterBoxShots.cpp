// A tool, not a test: plays the litter-box level with its scripted player in a window and writes
// three PNGs into the current folder: Ha-start.png as the scoop first moves, Ha-middle.png with
// half the clumps in the drawer, Ha-end.png with the finishing sparkle. Run it on a virtual
// display:
//     tests/engine/backend/gl/run-under-xvfb.sh build/<dir>/tests/minigames/litterbox/litterbox_shots

#include <cstdio>
#include <string>

#include "engine/backend/gl/Window.h"
#include "minigames/litterbox/LitterBoxMinigameManager.h"
#include "minigames/litterbox/LitterBoxScene.h"
#include "minigames/litterbox/LitterSandBox.h"
#include "minigames/litterbox/PoopScoopController.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/LevelShots.h"
#include "tests/support/minigames/LitterBoxPlayer.h"

namespace {

using game::litterbox::LitterBoxMinigameManager;

const LitterBoxMinigameManager* Running() {
    return game::test::RunningManager<LitterBoxMinigameManager>();
}

int Collected() {
    const auto* m = Running();
    return m && m->SandBox ? m->SandBox->CollectedItem() : 0;
}

}  // namespace

int main() {
    game::test::TempDataDirectory dir;
    game::test::GameTestWorld game(dir.Path(), game::test::SeedToolGame(game::MiniGameTypes::LitterBox,
                                                                        {.order = {game::LevelIDs::Ha, game::LevelIDs::Na}}));
    std::string error;
    auto window = engine::gl::Window::Open({.title = "litter box shots"}, error);
    if (!window) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 77;
    }
    game::test::LitterBoxPlayer player;
    bool ok = ShootWhen(game, *window, player, [] {
        const auto* m = Running();
        return m && m->Controller && m->Controller->FirstTouch();
    }, 0.5, "Ha-start.png");
    ok = ShootWhen(game, *window, player, [] { return Collected() * 2 >= game::litterbox::kClumpCount; }, 0.3,
                   "Ha-middle.png") && ok;
    ok = ShootWhen(game, *window, player, [] {
        const auto* m = Running();
        return m && m->CleanParticle && m->CleanParticle->ActiveSelf();
    }, 0.4, "Ha-end.png") && ok;
    return ok ? 0 : 1;
}
