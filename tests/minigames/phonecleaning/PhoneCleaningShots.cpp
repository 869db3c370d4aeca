// A tool, not a test: plays each phone level with its scripted player in a window and writes
// three PNGs per level into the current folder: <id>-start.png once the first stick steers,
// <id>-middle.png with about half of the first stage's dirt on the stick, <id>-back.png as the
// second stick starts on the phone's back, <id>-end.png just after the second stick has flown off. Run it on a virtual display:
//     tests/engine/backend/gl/run-under-xvfb.sh build/<dir>/tests/minigames/phonecleaning/phonecleaning_shots

#include <cstdio>
#include <functional>
#include <string>

#include "core/config/GameConfig.h"
#include "engine/backend/gl/Window.h"
#include "engine/storage/PlayerPrefs.h"
#include "minigames/phonecleaning/CP_Gameplay.h"
#include "minigames/phonecleaning/CP_MinigameManager.h"
#include "minigames/phonecleaning/CP_StageBehaviour.h"
#include "minigames/phonecleaning/CP_StickController.h"
#include "minigames/phonecleaning/CP_StickInteractionController.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/LevelShots.h"
#include "tests/support/minigames/PhoneCleaningPlayer.h"

namespace {

using game::test::GameTestWorld;
using game::test::ShootWhen;
using namespace game::phonecleaning;

const CP_StageBehaviour* Stage(int i) {
    auto* manager = game::test::RunningManager<CP_MinigameManager>();
    const CP_Gameplay* play = manager ? manager->CurrentGameplay().Get() : nullptr;
    return play && i < static_cast<int>(play->Stages().size()) ? play->Stages()[static_cast<std::size_t>(i)].Get()
                                                                : nullptr;
}

}  // namespace

int main() {
    std::string error;
    bool ok = true;
    for (const game::LevelIDs id : {game::LevelIDs::AEa, game::LevelIDs::AEb, game::LevelIDs::AEc}) {
        game::test::TempDataDirectory dir;
        GameTestWorld game(dir.Path(), [id] { game::GameConfig::SetLevelOrder({id, game::LevelIDs::Na}); });
        auto window = engine::gl::Window::Open({.title = "phone shots"}, error);
        if (!window) {
            std::fprintf(stderr, "no window: %s\n", error.c_str());
            return 77;
        }
        game::test::PhoneCleaningPlayer player;
        const std::string tag(game::ToString(id));
        ok = ShootWhen(game, *window, player, [] {
                 const CP_StageBehaviour* s = Stage(0);
                 return s && s->Stick() && !s->Stick()->IsGameFinished();
             }, 0.0, tag + "-start.png") && ok;
        ok = ShootWhen(game, *window, player, [] {
                 const CP_StageBehaviour* s = Stage(0);
                 const auto* trigger = s ? s->Interaction().Get() : nullptr;
                 return trigger && trigger->_availableChecker.size() * 2 <= trigger->CollectPoints().size();
             }, 0.1, tag + "-middle.png") && ok;
        ok = ShootWhen(game, *window, player, [] {
                 const CP_StageBehaviour* s = Stage(1);
                 return s && s->gameObject().ActiveSelf() && s->Stick() && !s->Stick()->IsGameFinished();
             }, 0.4, tag + "-back.png") && ok;
        ok = ShootWhen(game, *window, player, [] {
                 auto* manager = game::test::RunningManager<CP_MinigameManager>();
                 return manager && manager->IsFinishing();
             }, 0.9, tag + "-end.png") && ok;
    }
    return ok ? 0 : 1;
}
