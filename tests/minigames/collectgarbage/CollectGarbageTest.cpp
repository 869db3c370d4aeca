// The leaf-sweeping mini-game in the game test world: activation (the level's leaves found and
// counted by the base, the broom wired after the front offer), and each level variant played to
// its end by the scripted player through the input system with the free broom, with a broom
// bought in the tool strip, and after the front offer.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/time/Time.h"
#include "minigames/collectgarbage/CollectGarbageLevels.h"
#include "minigames/collectgarbage/CollectGarbageScene.h"
#include "minigames/collectgarbage/CollectLeavesMiniGameManager.h"
#include "tests/support/minigames/CollectGarbagePlayer.h"
#include "tests/support/minigames/SeededGame.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {
namespace {

using collectgarbage::CollectLeavesMiniGameManager;

// The cast gives null when no mini-game or a different one is running. Throwing then makes the
// test fail with a clear message, where a null reference would crash the whole run.
CollectLeavesMiniGameManager& Manager() {
    auto* manager = dynamic_cast<CollectLeavesMiniGameManager*>(GameTestWorld::CurrentMiniGame().Get());
    if (!manager) throw std::logic_error("the leaf mini-game is not running");
    return *manager;
}

// Looks for the broom's children Skin_0, Skin_1 and so on. A missing skin is passed over like a
// hidden one, so an empty result can mean either.
std::vector<int> ShownSkins() {
    std::vector<int> shown;
    engine::Transform& broom = Manager().Broom()->transform();
    for (int i = 0; i < collectgarbage::kToolVariantCount; ++i)
        if (engine::Transform* skin = broom.Find("Skin_" + std::to_string(i));
            skin && skin->gameObject().ActiveSelf())
            shown.push_back(i);
    return shown;
}

TEST(CollectGarbageEndToEnd, EveryYardIsSweptIntoTheBagAndTheNextLevelLoads) {
    struct Case {
        LevelIDs id;
        int variant;
    };
    for (const Case c : {Case{LevelIDs::Ta, 0}, Case{LevelIDs::Tb, 1}, Case{LevelIDs::Tc, 2}}) {
        const std::string tag(ToString(c.id));
        SCOPED_TRACE(tag);
        SeededGame game(MiniGameTypes::CollectGarbage, {.order = {c.id, LevelIDs::Na}});
        game->Step(2);
        // The expected number comes from the level data and is compared with both the leaves the
        // manager found and the total given to the base. If the two differed, the base could end
        // the level too early or never.
        const int leaves = collectgarbage::LeafCount(c.variant);
        ASSERT_EQ(static_cast<int>(Manager().AllCollectibles().size()), leaves);
        EXPECT_EQ(Manager().Base()->AllCount(), leaves);
        EXPECT_TRUE(Manager().Broom()->IsSubscribed());

        CollectGarbagePlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 240.0));
        EXPECT_EQ(player.LeavesLeft(), 0);
        EXPECT_EQ(GameDataManager::Score(), CollectLeavesMiniGameManager::kFinishScore);
        // Exactly one event must be written, tagged with the level just played. This is checked
        // before the next level starts.
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    }
}

TEST(CollectGarbageEndToEnd, TheBoughtBroomIsTappedInTheStripAndSweepsTheYard) {
    constexpr int kMoney = 500;
    SeededGame game(MiniGameTypes::CollectGarbage,
                    {.order = {LevelIDs::Na, LevelIDs::Ta}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_EQ(ShownSkins(), std::vector<int>{0});
    ASSERT_TRUE(game.TapStripVariant(Manager(), "YardCanvas", 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - collectgarbage::kBoughtToolPrice);
    // The purchase must also reach the stored item data, not just the shown skin.
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::CollectGarbage, 1),
              ItemStatus::Selected);
    EXPECT_EQ(ShownSkins(), std::vector<int>{1});

    CollectGarbagePlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 240.0));
    // The price is taken once and the finish score of 150 is added to what is left.
    EXPECT_EQ(GameDataManager::Score(), kMoney - collectgarbage::kBoughtToolPrice + 150);
}

TEST(CollectGarbageEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheBroom) {
    SeededGame game(MiniGameTypes::CollectGarbage,
                    {.order = {LevelIDs::Ea, LevelIDs::Ta}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    RewardedPopupBase* offer = SeededGame::ShownOffer(Manager());
    ASSERT_NE(offer, nullptr);
    // The offer stops game time, and the broom is not yet subscribed to input, so touches on the
    // popup cannot sweep leaves. Declining must subscribe the broom, or the player below could
    // never finish the yard.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(Manager().Broom()->IsSubscribed()) << "the broom takes input after the offer";

    ASSERT_TRUE(game.DeclineShownOffer(Manager()));
    EXPECT_TRUE(Manager().Broom()->IsSubscribed());

    CollectGarbagePlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 240.0));
    EXPECT_EQ(GameDataManager::Score(), 150);
}

}  // namespace
}  // namespace game::test
