// The shop over a level, played through the input and event systems: the heaven shop opened from
// its entry button over the running level, a card bought with money, the next one unlocked, the
// shop closed back to the level through the back button, and the states shown again by a new
// engine world on the same data directory.

#include <gtest/gtest.h>

#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/time/Time.h"
#include "meta/shop/ShopItemsData.h"
#include "tests/meta/shop/ShopGameFixture.h"

namespace game::test {
namespace {

using S = UICardState;

TEST(ShopEntryFlow, TheHeavenShopOpensFromItsButtonSellsACardAndClosesBackToTheLevel) {
    TempDataDirectory dir;
    {
        GameTestWorld game(dir.Path(), ShopsOn([] { engine::PlayerPrefs::SetInt(GameData::SCOREKEY, 150); }));
        ScriptedAds::Install();
        const auto levelSky = engine::RenderSettings::Skybox();
        const engine::Ref<MiniGameManager> level = GameTestWorld::CurrentMiniGame();
        ASSERT_TRUE(level);

        ASSERT_TRUE(OpenShopByButton(game, true));
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        EXPECT_FALSE(level->MiniGameCamera()->gameObject().ActiveInHierarchy());
        EXPECT_NE(engine::RenderSettings::Skybox(), levelSky);
        game.Step(10);  // the cards' flips

        TapElement(game, CardButton(Card(true, 0), false));
        EXPECT_EQ(Card(true, 0).State(), S::Rewarded);
        EXPECT_EQ(Card(true, 1).State(), S::Unlocked) << "its prerequisite is met by this purchase";
        EXPECT_EQ(GameDataManager::Score(), 50);
        game.Step(10);
        TapElement(game, CardButton(Card(true, 1), false));  // 200: not enough money
        EXPECT_EQ(Card(true, 1).State(), S::Unlocked);
        EXPECT_EQ(GameDataManager::Score(), 50);

        ASSERT_TRUE(CloseShopByButton(game, true));
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(GameTestWorld::CurrentMiniGame().Get(), level.Get()) << "the same level goes on";
        EXPECT_TRUE(level->MiniGameCamera()->gameObject().ActiveInHierarchy());
        EXPECT_EQ(engine::RenderSettings::Skybox(), levelSky);
        EXPECT_EQ(game.AnalyticsEvents("UI_Button_Meta_Enter").size(), 1u);
        EXPECT_EQ(game.AnalyticsEvents("UI_Button_Meta_Buy").size(), 1u);
        EXPECT_EQ(game.AnalyticsEvents("UI_Button_Meta_Back").size(), 1u);
    }
    {
        GameTestWorld again(dir.Path(), ShopsOn());
        EXPECT_EQ(engine::PlayerPrefs::GetString(ShopItemsData::HeavenUICardStatesKey, ""), "2100");
        ASSERT_TRUE(OpenShopByButton(again, true));
        EXPECT_EQ(Card(true, 0).State(), S::Rewarded);
        EXPECT_EQ(Card(true, 1).State(), S::Unlocked);
        EXPECT_EQ(Card(true, 2).State(), S::Locked);
        EXPECT_EQ(GameDataManager::Score(), 50);
    }
}

}  // namespace
}  // namespace game::test
