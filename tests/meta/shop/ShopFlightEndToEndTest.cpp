// The shop over a level, end to end through the input and event systems: the heaven shop opened
// from its button, a card bought with money and upgraded with a rewarded video, the camera flying
// to each bought item in turn while its evolution plays, the chest paid once after its video, the
// shop closed back to the level, and the items shown bought and upgraded again by a new engine
// world on the same data directory.

#include <gtest/gtest.h>

#include <vector>

#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "meta/shop/ShopItemsData.h"
#include "meta/shop/ShopMetaCamera.h"
#include "meta/shop/ShopMetaItemBehaviour.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "tests/meta/shop/ShopGameFixture.h"

namespace game::test {
namespace {

using S = UICardState;
using Vantora::Qarvel::AdResult;

engine::Vector3 CameraSpot() { return Shop(true).ShopCamera()->transform().LocalPosition(); }
bool EpicShown(std::size_t card) {
    return Card(true, card).CorrespondingItem()->transform().Find("Body/Epic")->gameObject().ActiveSelf();
}

TEST(ShopFlightEndToEnd, BoughtItemsFlyIntoViewInTurnTheChestPaysOnceAndTheStatesComeBack) {
    TempDataDirectory dir;
    {
        GameTestWorld game(dir.Path(), ShopsOn([] { engine::PlayerPrefs::SetInt(GameData::SCOREKEY, 400); }));
        auto ads = ScriptedAds::Install();
        const engine::Ref<MiniGameManager> level = GameTestWorld::CurrentMiniGame();
        ASSERT_TRUE(OpenShopByButton(game, true));
        game.Step(10);
        // The chest, tapped on the shop's picture, pays once after its video.
        engine::Ref<ShopMetaRewardedChestBehaviour> chest = Shop(true).Chest();
        ASSERT_TRUE(chest && chest->gameObject().ActiveInHierarchy());
        const engine::Vector3 before = CameraSpot();
        auto* camera = Shop(true).ShopCamera()->gameObject().GetComponent<engine::Camera>();
        const engine::Vector3 onScreen = camera->WorldToScreenPoint(chest->transform().Position() + engine::Vector3(0, 12, 0));
        game.Input().Tap({onScreen.x, onScreen.y});
        game.Step(3);
        ASSERT_EQ(ads->shows.size(), 1u);
        EXPECT_EQ(ads->shows.back(), "ShopRewardedChest");
        EXPECT_LT(engine::Vector3::Distance(CameraSpot(), before), 0.001f) << "a tap on the chest does not move the camera";
        ads->Deliver(AdResult::REWARD);
        ASSERT_TRUE(game.RunUntil([&] { return GameDataManager::Score() > 400; }, 2.0));
        const int paid = GameDataManager::Score() - 400;
        EXPECT_GE(paid, 750);
        EXPECT_LE(paid, 1500);
        game.Input().Tap({onScreen.x, onScreen.y});
        game.Step(60);
        EXPECT_EQ(ads->shows.size(), 1u) << "the opened chest takes no further tap";
        EXPECT_EQ(GameDataManager::Score(), 400 + paid);

        int flights = 0;
        std::vector<engine::Vector3> ends;
        engine::Subscription landed = Shop(true).ShopCamera()->SequenceCompleted.Subscribe([&] {
            ++flights;
            ends.push_back(CameraSpot());
        });

        TapElement(game, CardButton(Card(true, 0), false), 1);  // 100 of 400
        ASSERT_TRUE(game.RunUntil([&] { return flights == 1; }, 1.0));
        const engine::Vector3 first = Card(true, 0).Sequence().GoToPosition + engine::Vector3(0, 300, 0);
        EXPECT_LT(engine::Vector3::Distance(ends[0], first), 0.01f);
        game.Step(20);  // the second card, unlocked by the first purchase, flips to its price
        TapElement(game, CardButton(Card(true, 1), false));  // 200, while the first item evolves
        EXPECT_EQ(Card(true, 1).State(), S::Rewarded);
        EXPECT_EQ(GameDataManager::Score(), 100 + paid);
        EXPECT_EQ(Shop(true).SequencedUICards().size(), 2u) << "the second waits for the first's evolution";
        EXPECT_EQ(flights, 1);
        ASSERT_TRUE(game.RunUntil([&] { return flights == 2; }, 3.0));
        const engine::Vector3 second = Card(true, 1).Sequence().GoToPosition + engine::Vector3(0, 300, 0);
        EXPECT_LT(engine::Vector3::Distance(ends[1], second), 0.01f);
        ASSERT_TRUE(game.RunUntil([] { return Shop(true).SequencedUICards().empty(); }, 3.0));

        // The upgrade of the first card for a rewarded video: its item flies into view and turns epic.
        game.Step(40);  // the card's flip shows the video button
        TapElement(game, CardButton(Card(true, 0), true));
        ASSERT_EQ(ads->shows.size(), 2u);
        ads->Deliver(AdResult::REWARD);
        EXPECT_EQ(Card(true, 0).State(), S::Complete);
        EXPECT_EQ(GameDataManager::Score(), 100 + paid) << "the upgrade costs no money";
        ASSERT_TRUE(game.RunUntil([&] { return flights == 3; }, 1.0));
        EXPECT_LT(engine::Vector3::Distance(ends[2], first), 0.01f);
        ASSERT_TRUE(game.RunUntil([] { return EpicShown(0); }, 3.0));

        ASSERT_TRUE(CloseShopByButton(game, true));
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(GameTestWorld::CurrentMiniGame().Get(), level.Get());
        EXPECT_EQ(game.AnalyticsEvents("UI_Button_Meta_Buy").size(), 3u);
        EXPECT_EQ(game.AnalyticsEvents("UI_Button_Meta_Rewarded_Buy").size(), 1u);
        EXPECT_EQ(game.AnalyticsEvents("UI_Button_Meta_Rewarded_Chest").size(), 1u);
    }
    {
        GameTestWorld again(dir.Path(), ShopsOn());
        EXPECT_EQ(engine::PlayerPrefs::GetString(ShopItemsData::HeavenUICardStatesKey, ""), "3210");
        ASSERT_TRUE(OpenShopByButton(again, true));
        EXPECT_EQ(Card(true, 0).State(), S::Complete);
        EXPECT_EQ(Card(true, 1).State(), S::Rewarded);
        ASSERT_TRUE(again.RunUntil([] { return EpicShown(0); }, 3.0)) << "the upgraded item replays its evolution";
        EXPECT_TRUE(Card(true, 1).CorrespondingItem()->transform().Find("Body/Normal")->gameObject().ActiveSelf());
        EXPECT_FALSE(EpicShown(1));
        EXPECT_TRUE(Card(true, 2).CorrespondingItem()->transform().Find("Body/Normal")->gameObject().ActiveSelf())
            << "the card for sale shows its item in stone grey";
        EXPECT_FALSE(Card(true, 3).CorrespondingItem()->transform().Find("Body/Normal")->gameObject().ActiveSelf())
            << "the locked one only its clouds";
    }
}

}  // namespace
}  // namespace game::test
