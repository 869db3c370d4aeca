// The mall-cleaning mini-game in the game test world: the finish test on the floor's colour count
// (strictly above 261500, once), the finish's score, animation and delay, and its levels played to
// their end by the scripted player with the free machine, with a machine bought in the tool strip,
// and after the front offer.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "minigames/mallcleaning/MallCleanerController.h"
#include "minigames/mallcleaning/MallCleaningMinigameManager.h"
#include "minigames/mallcleaning/MallCleaningScene.h"
#include "tests/support/minigames/MallCleaningPlayer.h"
#include "tests/support/minigames/Payments.h"
#include "tests/support/minigames/SeededGame.h"
#include "ui/offers/RewardedPopupBase.h"

namespace game::test {
namespace {

using mallcleaning::MallCleanerController;
using mallcleaning::MallCleaningMinigameManager;

// The manager is looked up again on every call, so a caller gets the one of the level now running.
// A null current mini-game and one of another type both make the cast yield null. The exception
// then fails the test with a clear message instead of a null dereference.
MallCleaningMinigameManager& Manager() {
    auto* manager = dynamic_cast<MallCleaningMinigameManager*>(GameTestWorld::CurrentMiniGame().Get());
    if (!manager) throw std::logic_error("the mall mini-game is not running");
    return *manager;
}

// The indices of the machine's looks that are shown.
std::vector<int> ShownSkins() {
    // The looks are children of the machine named Skin_0, Skin_1 and so on. A missing child is
    // skipped just like a hidden one, so the result doesn't tell the two apart.
    std::vector<int> shown;
    engine::Transform& machine = Manager().Machine()->transform();
    for (int i = 0; i < mallcleaning::kToolVariantCount; ++i)
        if (engine::Transform* skin = machine.Find("Skin_" + std::to_string(i));
            skin && skin->gameObject().ActiveSelf())
            shown.push_back(i);
    return shown;
}

// The count is set by hand instead of being earned by cleaning, because a played floor would
// hardly stop exactly on the threshold. That lets both sides of the strict comparison be tried.
TEST(MallCleaningManager, FinishesOnceWhenTheCleanCountPassesItsThreshold) {
    SeededGame game(MiniGameTypes::MallCleaning, {.order = {LevelIDs::ACa, LevelIDs::Na}});
    game->Step(2);
    MallCleanerController& machine = *Manager().Machine();
    // Made before the count is touched, so the empty list checked below covers the whole time
    // before the finish.
    const Payments payments(Manager());
    ASSERT_TRUE(machine.IsSubscribed());
    engine::ColorCounter& counter = *machine.ChangeCounter;
    // The show's animator is already in the scene but disabled. Enabling it is how the finish
    // starts the animation, hence the check before and after.
    engine::Animator* show = Manager()
                                 .transform()
                                 .Find(mallcleaning::kFinishShowName)
                                 ->gameObject()
                                 .GetComponent<engine::Animator>();
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show->Enabled());

    // Several frames pass with the count on the limit, so a finish that came a frame or two late
    // would be seen too.
    counter.SetFixedSolidCount(0, MallCleanerController::kFinishSolidCount);
    game->Step(5);
    EXPECT_FALSE(machine.IsGameFinished()) << "exactly the threshold goes on";
    EXPECT_TRUE(payments.Paid().empty());

    // One more than the limit is the smallest count that finishes the game.
    counter.SetFixedSolidCount(0, MallCleanerController::kFinishSolidCount + 1);
    game->Step(5);
    EXPECT_TRUE(machine.IsGameFinished());
    EXPECT_FALSE(machine.IsSubscribed()) << "the machine no longer answers touches";
    EXPECT_EQ(payments.Paid(), std::vector<int>{120});
    EXPECT_TRUE(show->Enabled());
    Manager().FinishGame();  // a scene event after the machine's own call
    EXPECT_EQ(payments.Paid(), std::vector<int>{120});

    // The finish came somewhere within the five frames stepped above. Those frames and this 1.1 s
    // together have to stay under 1.25 s, so a longer wait here would make the check fail.
    game->StepSeconds(1.1);
    EXPECT_TRUE(game->AnalyticsEvents("GD_LevelComplete").empty()) << "1.25 s after the finish";
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows(3.0));
    EXPECT_EQ(game->AnalyticsEvents("GD_LevelComplete").size(), 1u);
    EXPECT_EQ(GameDataManager::Score(), 120);
}

TEST(MallCleaningEndToEnd, TheFloorIsCleanedWithTheMachineAndTheNextLevelLoads) {
    SeededGame game(MiniGameTypes::MallCleaning, {.order = {LevelIDs::ACa, LevelIDs::Na}});
    game->Step(2);
    EXPECT_EQ(ShownSkins(), std::vector<int>{0});
    MallCleaningPlayer player;
    // Taken once up front because the callback below reads it on many frames. It is tested before
    // each read.
    const engine::Ref<engine::ColorCounter> counter = Manager().Machine()->ChangeCounter;
    // Zero means no sample yet. The callback stores the count on the first frame it sees the game
    // finished, and later changes to the floor don't overwrite it.
    int cleanAtFinish = 0;
    ASSERT_TRUE(game->RunUntil(
        [&] {
            // The callback both drives the player and decides when to stop. Input ends once the
            // level-end popup shows, so the scripted finger doesn't press on the popup.
            if (!LevelEndShows()) player.BeforeFrame(game->Input());
            if (counter && Manager().IsGameFinished() && cleanAtFinish == 0)
                cleanAtFinish = counter->SolidCount(0);
            return LevelEndShows();
        },
        120.0));
    EXPECT_GT(cleanAtFinish, MallCleanerController::kFinishSolidCount);
    EXPECT_EQ(GameDataManager::Score(), 120);
    const auto complete = game->AnalyticsEvents("GD_LevelComplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0]["parameters"]["LevelTag"], "ACa");
    // Index 1 is the second entry of the order, which is Na.
    ASSERT_TRUE(game->RunUntilLevelStarted(1));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
}

TEST(MallCleaningEndToEnd, TheBoughtMachineIsTappedInTheStripAndCleansTheFloor) {
    constexpr int kMoney = 500;
    // The level index counts from zero, so play starts at ACa and not at Na.
    SeededGame game(MiniGameTypes::MallCleaning,
                    {.order = {LevelIDs::Na, LevelIDs::ACa}, .levelIndex = 1, .money = kMoney});
    game->Step(2);
    ASSERT_EQ(ShownSkins(), std::vector<int>{0});
    ASSERT_TRUE(game.TapStripVariant(Manager(), "MallCanvas", 1));
    EXPECT_EQ(GameDataManager::Score(), kMoney - mallcleaning::kBoughtToolPrice);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetItemData(MiniGameTypes::MallCleaning, 1),
              ItemStatus::Selected);
    // The list holds just the bought look, so the default one must have been hidden as well as the
    // new one shown.
    EXPECT_EQ(ShownSkins(), std::vector<int>{1});

    MallCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 120.0));
    // The level's 120 is added to what the purchase left, so the price is taken once and not
    // refunded at the end.
    EXPECT_EQ(GameDataManager::Score(), kMoney - mallcleaning::kBoughtToolPrice + 120);
    EXPECT_EQ(game->AnalyticsEvents("GD_LevelComplete").size(), 1u);
}

TEST(MallCleaningEndToEnd, TheFrontOfferOpensBeforePlayAndADeclineStartsTheMachine) {
    SeededGame game(MiniGameTypes::MallCleaning,
                    {.order = {LevelIDs::Ea, LevelIDs::ACa}, .levelIndex = 1, .frontOffers = {0, 1}});
    game->Step(2);
    RewardedPopupBase* offer = SeededGame::ShownOffer(Manager());
    ASSERT_NE(offer, nullptr);
    // Game time stands still while the offer is open.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(Manager().Machine()->IsSubscribed()) << "the machine is wired after the offer";

    ASSERT_TRUE(game.DeclineShownOffer(Manager()));
    EXPECT_TRUE(Manager().Machine()->IsSubscribed());

    MallCleaningPlayer player;
    ASSERT_TRUE(PlayUntilLevelEnd(*game, player, 120.0));
    // No starting money was seeded, so the score is the level's pay alone: declining neither costs
    // nor earns anything.
    EXPECT_EQ(GameDataManager::Score(), 120);
}

}  // namespace
}  // namespace game::test
