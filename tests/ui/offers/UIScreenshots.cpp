// A tool, not a test: draws the heads-up panel during play (right after a large gain, with the
// gain text and the banner up), the two front offers over the template stage and the
// second-chance popup in a window, and writes each frame as PNG into the current folder. Run it on
// a virtual display:
//     tests/engine/backend/gl/run-under-xvfb.sh build/<dir>/tests/ui/ui_screenshots

#include <cstdio>
#include <string>

#include "core/game/GameManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/backend/gl/Window.h"
#include "tests/support/game/GameTestWorld.h"
#include "ui/manager/UIManager.h"
#include "ui/offers/RewardedOfferBuilder.h"
#include "ui/popups/RewardedOptionPopupBuilder.h"

namespace {

using game::test::GameTestWorld;

bool Shoot(GameTestWorld& game, engine::gl::Window& window, double seconds, const std::string& file) {
    const int frames = static_cast<int>(seconds / GameTestWorld::kFrame) + 1;
    for (int i = 0; i < frames; ++i) {
        window.PumpEvents();
        game.Step();
        window.Present();
    }
    std::string error;
    if (!window.SaveScreenshot(file, error)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    std::printf("wrote %s\n", file.c_str());
    return true;
}

}  // namespace

int main() {
    game::test::TempDataDirectory dir;
    GameTestWorld game(dir.Path());
    std::string error;
    auto window = engine::gl::Window::Open({.title = "ui screenshots"}, error);
    if (!window) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 77;
    }
    bool ok = Shoot(game, *window, 0.5, "panel-idle.png");
    game::MiniGameSystemManager::MiniGameScored.Raise(120, game::FeedbackType::SmallAndLargeFeedback);
    ok = Shoot(game, *window, 0.75, "panel-gain.png") && ok;
    ok = Shoot(game, *window, 2.0, "panel-after.png") && ok;

    auto running = GameTestWorld::CurrentMiniGame();
    for (auto type : {game::RewardedPopupBase::RewardedPopupType::Sashimi,
                      game::RewardedPopupBase::RewardedPopupType::Mystery}) {
        game::RewardedPopupBase& offer = game::BuildRewardedOffer(running->transform(), type);
        offer.ShowPopup(running->GameType());
        ok = Shoot(game, *window, 0.6,
                   "offer-" + std::string(game::RewardedPopupBase::ToString(type)) + ".png") &&
             ok;
        offer.HidePopup();
    }

    auto& popup =
        *game::GameManager::UIManager()->gameObject().GetComponentInChildren<game::RewardedOptionPopupUI>(
            true);
    popup.gameObject().SetActive(true);  // drawn by itself here, without the switchboard
    (void)game::MakeSecondChanceBodyPrefab().Instantiate(&popup.transform());
    ok = Shoot(game, *window, 1.5, "second-chance.png") && ok;
    return ok ? 0 : 1;
}
