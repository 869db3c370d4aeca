// The mini-game's run: which level template a variant plays, the builder's refusal of a level
// without stickers, the cloth 0.4 s after the last peel, and the finish: everything hidden, the
// animations, 150 at the cloth's end and the level's end 1.5 s later.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/log/LogCapture.h"
#include "minigames/stickerpeelandclean/PeelAndCleanComputerBehaviour.h"
#include "minigames/stickerpeelandclean/cloth/PeelAndCleanClothController.h"
#include "tests/minigames/stickerpeelandclean/StickerRig.h"

namespace game::stickerpeelandclean::test {
namespace {

// The index wraps over the three levels in both directions: 3 gives 0 and 5 gives 2, while -1
// counts back from the end to 2 and plays Level_C. A plain C++ remainder would keep -1 negative.
TEST(StickerFlow, TheVariantIndexWrapsIntoTheLevelList) {
    struct Case {
        int variant;
        const char* plays;
    };
    for (const Case& c : {Case{0, "Level_A"}, Case{2, "Level_C"}, Case{3, "Level_A"}, Case{5, "Level_C"},
                          Case{-1, "Level_C"}}) {
        StickerRig rig({TwoStickerPhone("A"), TwoStickerPhone("B"), TwoStickerPhone("C")}, c.variant, false);
        EXPECT_EQ(rig.Level().gameObject().Name(), c.plays) << "variant " << c.variant;
        // The level that plays must hang directly under the mini-game's own object.
        EXPECT_EQ(&rig.Level().transform().Parent()->gameObject(), &rig.game->gameObject());
    }
}

TEST(StickerFlow, TheBuilderRefusesALevelWithoutStickers) {
    engine::test::TestWorld world;
    // Opened before the builder runs, so that the error it logs on refusal is there to check.
    engine::log::LogCapture logs;
    LevelLayout empty;
    empty.name = "Bare";
    EXPECT_FALSE(MakeLevelPrefab(empty));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "Sticker level 'Bare' lists no sticker"));

    // A template keeps only the levels that can be played.
    engine::GameObject& root =
        MakeStickerTemplate("T", MiniGameTypes::StickerPeelAndClean, {empty, TwoStickerPhone("A")})
            .Instantiate();
    // Two layouts went in and the bare one was dropped, yet the template is still built around the
    // other.
    EXPECT_EQ(root.GetComponent<PeelAndCleanMinigameManager>()->LevelPrefabs.size(), 1u);
}

// Peels the stickers one after another with the same finger, so each release has to come before
// the next press. The hold length relies on a peel speed of 2: frame 50 reaches 100, which is not
// enough because a sticker comes off strictly above 100, and frame 51 reaches 102. A slower layout
// would need a longer hold. Nothing is asserted here, so callers check the outcome.
void PeelAll(StickerRig& rig) {
    for (int i = 0; i < rig.Level().StickerCount(); ++i) {
        rig.fingers.Press(0, rig.OnSticker(i));
        rig.world.Step(52);  // 2 per frame: off after 51 frames
        rig.fingers.Release(0);
        rig.world.Step(2);
    }
}

TEST(StickerFlow, TheClothShowsFourTenthsOfASecondAfterTheLastPeel) {
    StickerRig rig;
    PeelAndCleanClothController& cloth = *rig.Level().ClothController;
    rig.fingers.Press(0, rig.OnSticker(0));
    rig.world.Step(52);
    rig.fingers.Release(0);
    // Well past the 0.4 s delay, so the cloth is hidden because of the remaining sticker and not
    // because time is short.
    rig.world.StepSeconds(1.0);
    EXPECT_EQ(rig.game->PeeledStickers(), 1);
    EXPECT_FALSE(cloth.gameObject().ActiveSelf()) << "one sticker is still on";

    rig.fingers.Press(0, rig.OnSticker(1));
    // Exactly 51 frames, without the spare one, so the waits below count from the peel itself:
    // 0.35 s falls before the 0.4 s mark and 0.45 s after it.
    rig.world.Step(51);
    ASSERT_EQ(rig.game->PeeledStickers(), 2);
    rig.world.StepSeconds(0.35);
    EXPECT_FALSE(cloth.gameObject().ActiveSelf());
    rig.world.StepSeconds(0.1);
    EXPECT_TRUE(cloth.gameObject().ActiveSelf());
}

TEST(StickerFlow, TheClothsEndHidesTheGrimePaysOneHundredFiftyAndFinishesTheLevelLater) {
    StickerRig rig;
    int score = 0;
    FeedbackType feedback = FeedbackType::None;
    int finishes = 0;
    engine::Subscription scored = rig.game->Scored.Subscribe([&](int amount, FeedbackType f) {
        // Summed rather than stored, so a second payment would show up as 300.
        score += amount;
        feedback = f;
    });
    // A failed finish adds 100, so a total of 1 proves both that the level ended once and that it
    // succeeded.
    engine::Subscription finished = rig.game->Finished.Subscribe(
        [&](bool ok, const MiniGameManager::Parameters&) { finishes += ok ? 1 : 100; });
    PeelAndCleanLevelManager& level = rig.Level();
    PeelAll(rig);
    // Outlasts the 0.4 s delay after the last peel; the cloth has to be out before it can be
    // dragged.
    rig.world.StepSeconds(0.5);
    PeelAndCleanClothController& cloth = *level.ClothController;
    ASSERT_TRUE(cloth.gameObject().ActiveSelf());

    // Any count is under this threshold: the first drag of the cloth ends its stage.
    cloth.SetPaintBias(1e9f);
    rig.fingers.Drag(0, {270.0f, 300.0f}, {300.0f, 360.0f}, 6);
    rig.world.Step(4);
    EXPECT_TRUE(cloth.IsFinished());
    EXPECT_EQ(score, 150);
    EXPECT_EQ(feedback, FeedbackType::SmallFeedback);
    EXPECT_FALSE(level.DirtyPlane()->ActiveSelf());
    for (const auto& sticker : level.Stickers) EXPECT_FALSE(sticker->BackgroundOfSticker->ActiveSelf());
    // The animators get two more frames to enter their finish states before these are read.
    rig.world.Step(2);
    EXPECT_TRUE(rig.game->MiniGameCamera()
                    ->gameObject()
                    .GetComponent<engine::Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName("Finish"));
    EXPECT_TRUE(level.ComputerBehaviour->Animator->GetCurrentAnimatorStateInfo(0).IsName("PhoneFinish"));

    // More drags before the cloth is gone pay nothing more.
    rig.fingers.Drag(0, {270.0f, 300.0f}, {300.0f, 360.0f}, 6);
    // The 1.5 s run from the score, which came before the second drag, so stopping at 1.2 s leaves
    // room for the frames already spent. The next wait brings the total to 1.55 s, just past the
    // end.
    rig.world.StepSeconds(1.2);
    EXPECT_EQ(finishes, 0) << "the level ends 1.5 s after the score";
    rig.world.StepSeconds(0.35);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(score, 150);
    EXPECT_LT(cloth.transform().LocalScale().x, 1e-3f) << "the cloth has shrunk away";
}

TEST(StickerFlow, AComputerPlaysItsOwnFinishAnimation) {
    LevelLayout computer = TwoStickerPhone("PC");
    // Only the device differs from the phone layout, so it alone accounts for the state being
    // "Finish" instead of "PhoneFinish".
    computer.device = DeviceType::Computer;
    StickerRig rig({computer});
    PeelAll(rig);
    rig.world.StepSeconds(0.5);
    rig.Level().ClothController->SetPaintBias(1e9f);
    rig.fingers.Drag(0, {270.0f, 300.0f}, {300.0f, 360.0f}, 6);
    rig.world.Step(6);
    EXPECT_TRUE(rig.Level().ComputerBehaviour->Animator->GetCurrentAnimatorStateInfo(0).IsName("Finish"));
}

}  // namespace
}  // namespace game::stickerpeelandclean::test
