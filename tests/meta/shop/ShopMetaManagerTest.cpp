// The shop's entry and scene switch in the whole game: opening over the running level freezes
// it, keeps the physics in step, hides the level's camera and canvas, opens the side with its
// stored cards and hands the lighting to the mini-game host; closing gives everything back. A
// request in the wrong state is ignored.

#include <gtest/gtest.h>

#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "tests/meta/shop/ShopGameFixture.h"
#include "ui/manager/TransitionUI.h"
#include "ui/manager/UIManager.h"

namespace game::test {
namespace {

using State = ShopMetaManager::State;

// A missing camera counts as not shown, and so does one whose parent is inactive. A mini-game must
// be running, because the current one is dereferenced without a check.
bool LevelCameraShown() {
    auto camera = GameTestWorld::CurrentMiniGame()->MiniGameCamera();
    return camera && camera->gameObject().ActiveInHierarchy();
}

TEST(ShopMetaManager, OpensEitherSideOverTheFrozenLevelAndClosesBackToIt) {
    for (bool heaven : {true, false}) {
        SCOPED_TRACE(heaven ? "heaven" : "hell");
        // A new directory and world for each side keep stored cards and shop state from leaking
        // from the heaven pass into the hell pass.
        TempDataDirectory dir;
        GameTestWorld game(dir.Path(), ShopsOn());
        ShopMetaManager& shops = Shops();
        int opened = 0, closed = 0;
        engine::Ref<ShopMetaMinigame> openedShop;
        auto onOpened = ShopMetaManager::ShopOpened.Subscribe([&](const auto& shop) {
            ++opened;
            openedShop = shop;
            EXPECT_TRUE(shop->gameObject().ActiveInHierarchy()) << "raised once the side is open";
        });
        auto onClosed = ShopMetaManager::ShopClosed.Subscribe([&] {
            ++closed;
            EXPECT_FALSE(Shop(heaven).gameObject().ActiveInHierarchy()) << "raised once the side is closed";
        });
        // Remembered before opening, so the test can tell both that the shop replaced the skybox
        // and that closing restored this very one.
        const auto levelSky = engine::RenderSettings::Skybox();
        ASSERT_TRUE(LevelCameraShown());

        shops.OpenShopMeta(heaven);
        // This and the next two checks run before any step: the state, the freeze and the sync
        // loop must take effect inside OpenShopMeta.
        EXPECT_EQ(shops.CurrentState(), State::Opening);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        EXPECT_TRUE(shops.SyncLoopRunning());
        game.Step(2);
        for (const auto& [type, transition] : GameManager::UIManager()->Transitions())
            EXPECT_EQ(transition->gameObject().ActiveInHierarchy(), type == TransitionParticleTypes::HeavenParticles)
                << "both sides play the heaven transition, type " << static_cast<int>(type);
        EXPECT_TRUE(LevelCameraShown()) << "the level stays until the transition covers it";
        // Time is frozen here, so the transition can finish only if it runs on unscaled time.
        game.StepSeconds(0.5);
        EXPECT_EQ(shops.CurrentState(), State::Open);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(openedShop.Get(), &Shop(heaven));
        EXPECT_FALSE(LevelCameraShown());
        // Nothing is stored in the new directory, so the side falls back to a single Unlocked
        // card. The second card has no entry in that list and therefore shows as Locked.
        EXPECT_EQ(shops.CurrentCards(), (std::vector<UICardState>{UICardState::Unlocked}));
        EXPECT_EQ(Card(heaven, 0).State(), UICardState::Unlocked);
        EXPECT_EQ(Card(heaven, 1).State(), UICardState::Locked);
        EXPECT_NE(engine::RenderSettings::Skybox(), levelSky) << "the host applies the shop's lighting";
        EXPECT_TRUE(heaven ? ShopButtons().HeavenBackButtonClickable() : ShopButtons().HellBackButtonClickable());

        game.StepSeconds(2.0);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the level stays frozen while the shop is open";

        shops.CloseShopMeta();
        EXPECT_EQ(shops.CurrentState(), State::Closing);
        // The level runs again as soon as closing begins, before the shop is hidden and ShopClosed
        // is raised.
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_FALSE(shops.SyncLoopRunning());
        game.StepSeconds(0.55);
        EXPECT_EQ(shops.CurrentState(), State::Closed);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(LevelCameraShown());
        EXPECT_EQ(engine::RenderSettings::Skybox(), levelSky) << "the level's lighting is back";
    }
}

TEST(ShopMetaManager, RequestsInTheWrongStateAreIgnored) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), ShopsOn());
    ShopMetaManager& shops = Shops();
    int opened = 0, closed = 0;
    auto onOpened = ShopMetaManager::ShopOpened.Subscribe([&](const auto&) { ++opened; });
    auto onClosed = ShopMetaManager::ShopClosed.Subscribe([&] { ++closed; });

    shops.CloseShopMeta();  // closed
    EXPECT_EQ(shops.CurrentState(), State::Closed);
    shops.OpenShopMeta(true);
    // The first request wins: this one does not switch sides, and the close after it is not kept
    // for later, since the shop is still open 0.6 seconds on.
    shops.OpenShopMeta(false);  // opening
    shops.CloseShopMeta();      // opening
    game.StepSeconds(0.6);
    EXPECT_EQ(shops.CurrentState(), State::Open);
    EXPECT_EQ(shops.CurrentShop().Get(), &Shop(true));
    EXPECT_FALSE(Shop(false).gameObject().ActiveSelf());
    shops.OpenShopMeta(false);  // open
    shops.CloseShopMeta();
    shops.CloseShopMeta();      // closing
    // Opening while closing is dropped as well. Had it been queued, the state would not have
    // settled at Closed, and the opened count would be 2.
    shops.OpenShopMeta(true);   // closing
    game.StepSeconds(0.6);
    EXPECT_EQ(shops.CurrentState(), State::Closed);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shops.SyncLoopRunning());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(ShopMetaManager, OpensWithoutARunningMiniGameAndWithAMiniGameWithoutACanvas) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), ShopsOn());
    ShopMetaManager& shops = Shops();
    // This may be null, since a mini-game need not have a canvas; the canvas checks are then
    // skipped, but the shop must still open and close.
    auto* canvas = GameTestWorld::CurrentMiniGame()->MiniGameCanvas().Get();
    shops.OpenShopMeta(true);
    game.StepSeconds(0.6);
    if (canvas) {
        EXPECT_FALSE(canvas->Enabled()) << "the level's canvas is off while the shop shows";
    }
    shops.CloseShopMeta();
    game.StepSeconds(0.6);
    if (canvas) {
        EXPECT_TRUE(canvas->Enabled());
    }

    // With the current mini-game cleared, there is no level camera or canvas to hide or give back,
    // and both opening and closing must get through without them.
    MiniGameSystemManager::CurrentMiniGameManager = {};
    shops.OpenShopMeta(false);
    game.StepSeconds(0.6);
    EXPECT_EQ(shops.CurrentState(), State::Open);
    shops.CloseShopMeta();
    game.StepSeconds(0.6);
    EXPECT_EQ(shops.CurrentState(), State::Closed);
}

}  // namespace
}  // namespace game::test
