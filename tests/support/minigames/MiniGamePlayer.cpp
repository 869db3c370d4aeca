/*
 * Holds the helpers the scripted players share and the loop that drives a player: it lets the
 * player schedule its gestures, then steps the world by one frame.
 */
#include "tests/support/minigames/MiniGamePlayer.h"

#include "engine/render/Camera.h"
#include "tests/support/game/GameTestWorld.h"
#include "ui/manager/PopupTypes.h"
#include "ui/manager/UIManager.h"

namespace game::test {

engine::Vector2 ScreenPoint(const engine::Camera& camera, const engine::Vector3& world) {
    const engine::Vector3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

void PressDragAndHold(engine::InputSimulator& fingers, engine::Vector2 from, engine::Vector2 to,
                      int dragFrames, int holdFrames) {
    fingers.Press(0, from);
    // Starts at 1 since the press already covers `from`: with 4 drag frames the moves land at 1/4,
    // 2/4, 3/4 and the whole way.
    for (int k = 1; k <= dragFrames; ++k)
        fingers.Move(0, from + (to - from) * (static_cast<float>(k) / static_cast<float>(dragFrames)));
    for (int k = 0; k < holdFrames; ++k)
        fingers.Move(0, to + engine::Vector2(0.0f, k % 2 == 0 ? 0.5f : -0.5f));
}

bool LevelEndShows() {
    return UIManager::ActivePopupType() == PopupTypes::LevelEndPopup;
}

bool PlayUntilLevelEnd(GameTestWorld& game, MiniGamePlayer& player, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += GameTestWorld::kFrame) {
        if (LevelEndShows()) return true;
        player.BeforeFrame(game.Input());
        game.Step();
    }
    // The last step may have opened the popup after the loop's own check.
    return LevelEndShows();
}

}  // namespace game::test
