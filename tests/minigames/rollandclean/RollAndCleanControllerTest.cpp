#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/data/GameDataManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "tests/minigames/rollandclean/RollGame.h"
#include "ui/FeedbackType.h"

namespace game::test {
namespace {

using rollandclean::RollAndCleanController;

// The target is the share of the counted dirt, truncated in single precision; a level whose
// numbers ask for as many pieces as it holds (or more) still finishes on its last piece.
TEST(RollAndCleanController, TheTargetTruncatesTheShareAndNeverAsksForMorePiecesThanLie) {
    struct Case {
        float percent;
        int dirtCount, pieces, target;
    };
    for (const Case c : {Case{0.9f, 40, 40, 36}, Case{0.7f, 10, 10, 7}, Case{0.7f, 30, 30, 21},
                         Case{1.0f, 40, 40, 39}, Case{0.9f, 40, 20, 19}, Case{0.5f, 10, 40, 5},
                         Case{0.9f, 0, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.percent << " x " << c.dirtCount << " of " << c.pieces);
        EXPECT_EQ(RollAndCleanController::TargetFor(c.percent, c.dirtCount, c.pieces), c.target);
    }
}

// Kitchen floor: 30 flecks at 0.9, so the 28th fleck the roller picks up finishes the level. A
// fleck touched twice counts once; the finish hides the flecks still lying, stops the roller,
// pays 100 once and ends the mini-game 1.2 s later. Pieces touched after it change nothing.
TEST(RollAndCleanController, PickUpsCountOnceAndThePieceAfterTheTargetFinishesOnce) {
    SeededGame game(MiniGameTypes::RollAndClean, {.order = {LevelIDs::Ca, LevelIDs::Cb}});
    game->Step(2);
    RollAndCleanController& controller = Roll::Controller();
    ASSERT_EQ(controller.TotalDirtCount(), 30);
    ASSERT_EQ(controller.TargetDirtCleaned(), 27);
    std::vector<int> paid;
    const auto paying = Roll::Manager().Scored.Subscribe([&paid](int amount, FeedbackType feedback) {
        EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
        paid.push_back(amount);
    });

    auto* trigger = Roll::PickUp().gameObject().GetComponent<rollandclean::CleanerTrigger>();
    ASSERT_NE(trigger, nullptr);
    std::vector<engine::GameObject*> flecks = Roll::LyingDirt();
    ASSERT_EQ(flecks.size(), 30u);
    auto touch = [&](engine::GameObject& fleck) {
        trigger->OnTriggerEnter(*fleck.GetComponent<engine::BoxCollider>());
    };
    // One fleck met twice in a step: the second contact finds its box already gone.
    touch(*flecks[0]);
    if (auto* box = flecks[0]->GetComponent<engine::BoxCollider>()) trigger->OnTriggerEnter(*box);
    EXPECT_EQ(controller.DirtCounter(), 1);
    EXPECT_TRUE(flecks[0]->transform().IsChildOf(Roll::PickUp().transform()));
    game->Step();
    EXPECT_EQ(flecks[0]->GetComponent<engine::BoxCollider>(), nullptr);

    for (int i = 1; i < 27; ++i) touch(*flecks[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(controller.Finished());
    EXPECT_TRUE(paid.empty());
    touch(*flecks[27]);
    EXPECT_TRUE(controller.Finished());
    EXPECT_EQ(paid, std::vector<int>{100});
    EXPECT_FALSE(Roll::Level().DirtsParent()->gameObject().ActiveSelf());
    EXPECT_FALSE(Roll::Movement().Enabled);
    EXPECT_TRUE(flecks[27]->ActiveInHierarchy());

    touch(*flecks[28]);
    EXPECT_EQ(paid, std::vector<int>{100});

    game->StepSeconds(1.15);
    EXPECT_FALSE(Roll::Manager().IsFinished());
    game->StepSeconds(0.1);
    EXPECT_TRUE(Roll::Manager().IsFinished());
    ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
    EXPECT_EQ(GameDataManager::Score(), 100);
}

// At most one light haptic per 45 frames: pick-ups at frames 50, 70 and 100 after the start
// vibrate at 50 and 100 (the frame counter keeps counting while nothing is picked up).
TEST(RollAndCleanController, PickUpHapticsComeAtMostOncePerFortyFiveFrames) {
    SeededGame game(MiniGameTypes::RollAndClean, {.order = {LevelIDs::Ca, LevelIDs::Cb}});
    auto haptics = std::make_shared<engine::RecordingHapticsBackend>();
    engine::Haptics::SetBackend(haptics);
    auto* trigger = Roll::PickUp().gameObject().GetComponent<rollandclean::CleanerTrigger>();
    std::vector<engine::GameObject*> flecks = Roll::LyingDirt();
    const auto lights = [&] {
        int count = 0;
        for (const auto& call : haptics->Calls())
            count += call.kind == engine::HapticCall::Kind::Preset &&
                     call.preset == engine::HapticPatterns::PresetType::LightImpact;
        return count;
    };
    std::vector<int> after;
    int frame = 0, next = 0;
    for (int at : {50, 70, 100}) {
        game->Step(at - frame);
        frame = at;
        trigger->OnTriggerEnter(*flecks[static_cast<std::size_t>(next++)]->GetComponent<engine::BoxCollider>());
        after.push_back(lights());
    }
    EXPECT_EQ(after, (std::vector<int>{1, 1, 2}));
}

}  // namespace
}  // namespace game::test
