#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameDataManager.h"
#include "minigames/shared/paint/ChangeCounterBehaviour.h"
#include "minigames/teddybear/TeddyBearMinigameManager.h"
#include "tests/support/minigames/SeededGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using teddybear::TeddyBearMinigameManager;

// Every variant's threshold is in place before the watch starts (the watch keeps the value it
// started with), is the table's value scaled to the toys' textures, and lies below the toy's
// dirty texels at the start, so no level ends before it is cleaned. Indices past the table's six
// rows wrap to its rows, as the level templates wrap.
TEST(TeddyBearManager, EachVariantWatchesItsToyWithItsScaledThreshold) {
    struct Case {
        LevelIDs id;
        float threshold;
    };
    for (const Case c : {Case{LevelIDs::Ma, 17500.0f}, Case{LevelIDs::Mb, 2500.0f}, Case{LevelIDs::Mc, 21750.0f},
                         Case{LevelIDs::Md, 40000.0f}, Case{LevelIDs::Me, 87500.0f}, Case{LevelIDs::Mf, 11875.0f},
                         Case{LevelIDs::Mg, 17500.0f}}) {
        SCOPED_TRACE(std::string(ToString(c.id)));
        SeededGame game(MiniGameTypes::TeddyBear, {.order = {c.id, LevelIDs::Na}});
        game->Step(2);
        auto& manager = SeededGame::Current<TeddyBearMinigameManager>();
        ChangeCounterBehaviour& watch = *manager.ChangeCounter;
        ASSERT_NE(watch.Watch(), nullptr);
        EXPECT_FLOAT_EQ(watch.Watch()->RemainingPaint(), c.threshold);
        EXPECT_EQ(watch.Counter->Target(), manager.CurrentLevel()->levelRule.PaintableTexture.Get());
        EXPECT_GT(static_cast<float>(watch.Counter->Count()), c.threshold * 1.15f);
        EXPECT_TRUE(watch.IsRunning());
        EXPECT_EQ(manager.MiniGameCamera(), manager.CurrentLevel()->Camera);
    }
}

// A finish asked for twice schedules its steps once: 1 s later 220 once, the clean material and
// the effect; the mini-game finishes 1.5 s after the first call.
TEST(TeddyBearManager, AFinishCalledTwicePaysOnceAfterOneSecondAndEndsHalfASecondLater) {
    SeededGame game(MiniGameTypes::TeddyBear, {.order = {LevelIDs::Ma, LevelIDs::Na}});
    game->Step(2);
    auto& manager = SeededGame::Current<TeddyBearMinigameManager>();
    std::vector<int> paid;
    const auto paying = manager.Scored.Subscribe([&paid](int amount, FeedbackType) { paid.push_back(amount); });
    const auto& rule = manager.CurrentLevel()->levelRule;

    manager.FinishGame();
    game->StepSeconds(0.2);
    manager.FinishGame();
    game->StepSeconds(0.7);
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(rule.FinishParticle->ActiveSelf());
    game->StepSeconds(0.15);
    EXPECT_EQ(paid, std::vector<int>{TeddyBearMinigameManager::kFinishScore});
    EXPECT_TRUE(rule.FinishParticle->ActiveSelf());
    EXPECT_EQ(rule.PaintableObject->SharedMaterial(), rule.CleanedMaterial);
    EXPECT_FALSE(manager.IsFinished());
    game->StepSeconds(0.5);
    EXPECT_TRUE(manager.IsFinished());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(GameDataManager::Score(), TeddyBearMinigameManager::kFinishScore);
}

}  // namespace
}  // namespace game::test
