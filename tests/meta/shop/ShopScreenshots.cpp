// A tool, not a test: opens the heaven shop over the first level in a window, buys its free card
// and shoots the flight to its item, the evolution and the chest's countdown; then the same in
// the hell shop. Each frame is written as PNG into the current folder. Run it on a virtual
// display:
//     tests/engine/backend/gl/run-under-xvfb.sh build/<dir>/tests/meta/shop_screenshots

#include <cstdio>
#include <string>

#include "core/data/GameDataManager.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "engine/backend/gl/Window.h"
#include "meta/shop/ShopMetaManager.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "meta/shop/ShopMetaUICardBehaviour.h"
#include "meta/shop/ShopMetaBuilder.h"
#include "tests/support/game/GameTestWorld.h"

namespace {

using game::test::GameTestWorld;

bool Shoot(GameTestWorld& game, engine::gl::Window& window, double seconds, const std::string& file) {
    const int frames = static_cast<int>(seconds / GameTestWorld::kFrame) + 1;
    for (int i = 0; i < frames; ++i) {
        window.PumpEvents();
        game.Step();
        window.Present();
    }
    if (file.empty()) return true;
    std::string error;
    if (!window.SaveScreenshot(file, error)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    std::printf("wrote %s\n", file.c_str());
    return true;
}

bool ShootSide(GameTestWorld& game, engine::gl::Window& window, game::ShopMetaManager& shops, bool heaven) {
    const std::string side = heaven ? "heaven" : "hell";
    shops.OpenShopMeta(heaven);
    bool ok = Shoot(game, window, 1.2, "shop-" + side + "-open.png");
    ok = Shoot(game, window, 4.0, "shop-" + side + "-countdown.png") && ok;
    game::ShopMetaMinigame& shop = *(heaven ? shops.HeavenShop() : shops.HellShop());
    shop.Cards()[0]->OnBuyClicked();
    ok = Shoot(game, window, 0.3, "shop-" + side + "-flight.png") && ok;
    ok = Shoot(game, window, 0.9, "shop-" + side + "-evolve.png") && ok;
    ok = Shoot(game, window, 2.0, "shop-" + side + "-bought.png") && ok;
    shop.Cards()[1]->OnBuyClicked();
    ok = Shoot(game, window, 3.0, "shop-" + side + "-second.png") && ok;
    shops.CloseShopMeta();
    ok = Shoot(game, window, 1.5, "") && ok;
    return ok;
}

}  // namespace

int main() {
    game::test::TempDataDirectory dir;
    GameTestWorld game(dir.Path());
    std::string error;
    auto window = engine::gl::Window::Open({.title = "shop screenshots"}, error);
    if (!window) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 77;
    }
    game::GameDataManager::HeavenShopOpened();
    game::GameDataManager::HellShopOpened();
    game::ShopMetaRewardedChestBehaviour::ChestOpened.Raise(1000, true, true);  // money for the cards
    game::ShopMetaRewardedChestBehaviour::ChestOpened.Raise(1000, true, false);
    game::ShopMetaManager& shops = game::BuildShopMeta(nullptr);
    shops.Initialize();
    bool ok = Shoot(game, *window, 0.5, "");
    ok = ShootSide(game, *window, shops, true) && ok;
    ok = ShootSide(game, *window, shops, false) && ok;
    return ok ? 0 : 1;
}
