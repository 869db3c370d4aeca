#include "tests/support/minigames/MiniGamePlayer.h"

#include "tests/support/game/GameTestWorld.h"
#include "ui/manager/PopupTypes.h"
#include "ui/manager/UIManager.h"

namespace game::test {

bool PlayUntilLevelEnd(GameTestWorld& game, MiniGamePlayer& player, double maxSeconds) {
    const auto popupShows = [] { return UIManager::ActivePopupType() == PopupTypes::LevelEndPopup; };
    for (double t = 0; t < maxSeconds; t += GameTestWorld::kFrame) {
        if (popupShows()) return true;
        player.BeforeFrame(game.Input());
        game.Step();
    }
    return popupShows();
}

}  // namespace game::test
