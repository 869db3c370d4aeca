#include "tests/support/minigames/MiniGamePlayer.h"

#include "tests/support/game/GameTestWorld.h"
#include "ui/manager/PopupTypes.h"
#include "ui/manager/UIManager.h"

namespace game::test {

bool LevelEndShows() {
    return UIManager::ActivePopupType() == PopupTypes::LevelEndPopup;
}

bool PlayUntilLevelEnd(GameTestWorld& game, MiniGamePlayer& player, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += GameTestWorld::kFrame) {
        if (LevelEndShows()) return true;
        player.BeforeFrame(game.Input());
        game.Step();
    }
    return LevelEndShows();
}

}  // namespace game::test
