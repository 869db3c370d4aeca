// A tool, not a test: plays the dust-blowing level with its scripted player in a window, once
// with each blower, and writes three PNGs per blower into the current folder: Ka-<variant>-start.png
// as the air first blows, Ka-<variant>-middle.png with half the dust gone, Ka-<variant>-end.png
// with the finishing sparkle. Run it on a virtual display:
//     tests/engine/backend/gl/run-under-xvfb.sh build/<dir>/tests/minigames/blowclean/blowclean_shots

#include <array>
#include <cstdio>
#include <string>

#include "core/tools/ItemStatus.h"
#include "engine/backend/gl/Window.h"
#include "minigames/blowclean/BlowCleanMiniGameManager.h"
#include "minigames/blowclean/DustBlowerMover.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/ToolGameStart.h"
#include "tests/support/minigames/BlowCleanPlayer.h"
#include "tests/support/minigames/LevelShots.h"

namespace {

using game::blowclean::BlowCleanMiniGameManager;

const BlowCleanMiniGameManager* Running() {
    return game::test::RunningManager<BlowCleanMiniGameManager>();
}

}  // namespace

int main() {
    using game::ItemStatus;
    bool ok = true;
    for (int variant = 0; variant < 3; ++variant) {
        std::array<ItemStatus, 3> tools{ItemStatus::Unlock, ItemStatus::Lock, ItemStatus::Lock};
        tools[static_cast<std::size_t>(variant)] = ItemStatus::Selected;
        game::test::TempDataDirectory dir;
        game::test::GameTestWorld game(
            dir.Path(), game::test::SeedToolGame(game::MiniGameTypes::BlowClean,
                                                 {.order = {game::LevelIDs::Ka, game::LevelIDs::Na}, .tools = tools}));
        std::string error;
        auto window = engine::gl::Window::Open({.title = "blow shots"}, error);
        if (!window) {
            std::fprintf(stderr, "no window: %s\n", error.c_str());
            return 77;
        }
        game::test::BlowCleanPlayer player;
        const std::string tag = "Ka-" + std::to_string(variant);
        ok = ShootWhen(game, *window, player, [&player] { return player.Presses() > 0; }, 0.3, tag + "-start.png") &&
             ok;
        ok = ShootWhen(game, *window, player, [] {
                 const auto* m = Running();
                 return m && m->DisappearedDustCount() * 2 >= static_cast<int>(m->Dusts().size());
             }, 0.1, tag + "-middle.png") && ok;
        ok = ShootWhen(game, *window, player, [] {
                 const auto* m = Running();
                 return m && m->IsGameFinished();
             }, 0.5, tag + "-end.png") && ok;
    }
    return ok ? 0 : 1;
}
