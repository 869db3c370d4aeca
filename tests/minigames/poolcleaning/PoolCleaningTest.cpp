// The pool-cleaning mini-game in the game test world: the net's catch (an item is taken once,
// stops bobbing, rides in the net), the holding points dealt without repeats, the 39th catch that
// ends the game once with its timings, and its levels played to their end by the scripted player.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/poolcleaning/PoolCleaningMinigameManager.h"
#include "minigames/poolcleaning/PoolCleaningScene.h"
#include "minigames/poolcleaning/PoolGarbage.h"
#include "tests/support/minigames/Payments.h"
#include "tests/support/minigames/PoolCleaningPlayer.h"
#include "tests/support/minigames/SeededGame.h"

namespace game::test {
namespace {

using poolcleaning::CollectableGarbage;
using poolcleaning::PoolCleaningMinigameManager;

// Looks the manager up afresh on each call. The cast gives null both when no mini-game runs and
// when another kind runs, so either case throws here instead of failing on a null reference later.
PoolCleaningMinigameManager& Manager() {
    auto* manager = dynamic_cast<PoolCleaningMinigameManager*>(GameTestWorld::CurrentMiniGame().Get());
    if (!manager) throw std::logic_error("the pool mini-game is not running");
    return *manager;
}

// Tests take this list once, before the first catch, and go on using its pointers, so an index
// keeps naming the same item after a catch has moved it to another parent.
std::vector<CollectableGarbage*> Items() {
    return Manager().gameObject().GetComponentsInChildren<CollectableGarbage>();
}

// Puts the item under the net (a test's hand, not the player's).
void DropIntoNet(CollectableGarbage& item) {
    // This only moves the item; the catch is registered while the game steps, so callers step
    // before they read the count.
    item.transform().SetPosition(Manager().Collector()->transform().Position());
}

TEST(PoolCleaningGarbage, AnItemIsCaughtOnceStopsBobbingAndRidesInTheNet) {
    SeededGame game(MiniGameTypes::PoolCleaning, {.order = {LevelIDs::Ia, LevelIDs::Na}});
    game->Step(3);
    std::vector<CollectableGarbage*> items = Items();
    // Stops the test on a mismatch, because the next line indexes the list.
    ASSERT_EQ(items.size(), static_cast<std::size_t>(poolcleaning::kGarbageCount));
    CollectableGarbage& item = *items[0];
    EXPECT_TRUE(item.Interactable);
    const float y0 = item.transform().Position().y;
    game->StepSeconds(0.8);
    EXPECT_NE(item.transform().Position().y, y0) << "it bobs";

    DropIntoNet(item);
    game->Step(3);
    EXPECT_FALSE(item.Interactable);
    EXPECT_EQ(Manager().GarbageCollected, 1);
    EXPECT_EQ(item.transform().Parent()->gameObject().Name(), "Collection");
    game->StepSeconds(0.3);
    // Sampled 0.3 s after the catch so that the item has come to rest, and in local space, so that
    // movement of the net itself would not count as bobbing.
    const engine::Vector3 held = item.transform().LocalPosition();
    game->StepSeconds(1.0);
    EXPECT_LT((item.transform().LocalPosition() - held).Magnitude(), 1e-4f) << "no bobbing in the net";

    // Out of the trigger and back: not counted again.
    item.transform().SetParent(&Manager().transform(), true);
    // Far below the pool the item is out of the net's trigger, and the steps that follow let the
    // game see it leave. Without them the second drop would not be a new entry.
    item.transform().SetPosition({0, -50, 0});
    game->Step(3);
    DropIntoNet(item);
    game->Step(3);
    EXPECT_EQ(Manager().GarbageCollected, 1);
}

TEST(PoolCleaningGarbage, HoldingPointsAreDealtWithoutRepeatsUntilAllWereUsed) {
    SeededGame game(MiniGameTypes::PoolCleaning, {.order = {LevelIDs::Ia, LevelIDs::Na}});
    game->Step(2);
    auto* points =
        Manager().gameObject().GetComponentsInChildren<poolcleaning::GarbageCollectionBehaviour>()[0];
    const std::size_t n = points->NetPointPositions.size();
    // With a single point the check below could not fail, since one draw cannot repeat.
    ASSERT_GE(n, 2u);
    // The set is new in each cycle, so it reaches n only if n draws in a row all differ. The
    // second cycle shows that dealing starts over once no points are left.
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::set<engine::Transform*> dealt;
        for (std::size_t i = 0; i < n; ++i) dealt.insert(points->GetRandomPoint().Get());
        EXPECT_EQ(dealt.size(), n) << "cycle " << cycle;
        EXPECT_EQ(points->PointsLeftInCycle(), 0u);
    }
}

TEST(PoolCleaningManager, TheThirtyNinthCatchEndsTheGameOnceWithItsTimings) {
    SeededGame game(MiniGameTypes::PoolCleaning, {.order = {LevelIDs::Ia, LevelIDs::Na}});
    game->Step(3);
    std::vector<CollectableGarbage*> items = Items();
    const Payments payments(Manager());
    // Uses items 0 to 37, stepping after each so that catches come one at a time, and keeps item
    // 38 for the deciding catch.
    for (int i = 0; i < 38; ++i) {
        DropIntoNet(*items[static_cast<std::size_t>(i)]);
        game->Step(2);
    }
    EXPECT_EQ(Manager().GarbageCollected, 38);
    game->StepSeconds(2.0);
    EXPECT_TRUE(payments.Paid().empty()) << "38 catches do not end it";

    DropIntoNet(*items[38]);
    game->Step(2);
    EXPECT_EQ(Manager().GarbageCollected, 39);
    // Brackets the delay: nothing is paid about 0.9 s after the last catch, and 150 is paid by
    // about 1.1 s. The net stays enabled until then.
    game->StepSeconds(0.9);
    EXPECT_TRUE(payments.Paid().empty());
    EXPECT_TRUE(Manager().Collector()->Enabled());
    game->StepSeconds(0.2);
    EXPECT_EQ(payments.Paid(), std::vector<int>{150});
    EXPECT_FALSE(Manager().Collector()->Enabled());
    // The report comes later than the payment, by the time the level-end popup shows.
    EXPECT_TRUE(game->AnalyticsEvents("GD_LevelComplete").empty());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows(2.0));
    EXPECT_EQ(game->AnalyticsEvents("GD_LevelComplete").size(), 1u);
    EXPECT_EQ(GameDataManager::Score(), 150);
}

TEST(PoolCleaningEndToEnd, TheNetCatchesEveryItemAndTheNextLevelLoads) {
    for (LevelIDs id : {LevelIDs::Ia, LevelIDs::Ic}) {
        const std::string tag(ToString(id));
        SCOPED_TRACE(tag);
        // Each level gets its own game, so the score is 150 both times and does not add up to 300.
        SeededGame game(MiniGameTypes::PoolCleaning, {.order = {id, LevelIDs::Na}});
        PoolCleaningPlayer player;
        ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 90.0));
        EXPECT_EQ(player.ItemsLeft(), 0);
        EXPECT_EQ(GameDataManager::Score(), 150);
        const auto complete = game->AnalyticsEvents("GD_LevelComplete");
        ASSERT_EQ(complete.size(), 1u);
        EXPECT_EQ(complete[0]["parameters"]["LevelTag"], tag);
        // Index 1 is the second entry of the order, Na.
        ASSERT_TRUE(game->RunUntilLevelStarted(1));
        EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    }
}

}  // namespace
}  // namespace game::test
