// The phone-cleaning mini-game's flow in the whole game: the variant list wraps; every variant has
// as many dirt pieces as collect points per stage; the first stick comes 0.5 s after the start and
// steers 0.8 s after; the stick's trigger takes dirt pieces only, onto its points in random order,
// each point once, and the last one ends the stage; a drag spins the head, a lift stops it, and a
// second finger never steers; the second stage's end pays 40 once, flies the
// stick off and ends the level at once and 1.25 s later, or 1 s and 1.75 s later with the late
// finish.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/data/GameDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "minigames/phonecleaning/PhoneCleaningLevels.h"
#include "minigames/phonecleaning/PhoneCleaningScene.h"
#include "tests/minigames/phonecleaning/PhoneGame.h"
#include "tests/support/minigames/Payments.h"

namespace game::test {
namespace {

using namespace phonecleaning;
using engine::Vector2;

// Moves `finger` from `from` to `to` over `frames` frames of movement.
void Slide(engine::InputSimulator& fingers, int finger, Vector2 from, Vector2 to, int frames) {
    // Counting from 1 skips the start point, where the callers have already pressed the finger,
    // and makes the last move land exactly on the target. From x 270 to 330 in 6 moves, x goes
    // 280, 290 and so on up to 330.
    for (int k = 1; k <= frames; ++k)
        fingers.Move(finger, from + (to - from) * (static_cast<float>(k) / static_cast<float>(frames)));
}

// AEe is index 4 counted from zero, and there are three levels, so 4 modulo 3 gives index 1, the
// level named AEb.
TEST(PhoneCleaningManager, VariantFourOfThreePlaysTheSecondWithTheTemplatesCameraAndNoCanvas) {
    PhoneGame game(LevelIDs::AEe);
    EXPECT_EQ(PhoneGame::Play().gameObject().Name(), "PhoneLevel_AEb");
    CP_MinigameManager& manager = PhoneGame::Manager();
    EXPECT_EQ(manager.MiniGameCamera()->gameObject().Name(), kPhoneCameraName);
    EXPECT_FALSE(manager.MiniGameCanvas());
    EXPECT_TRUE(manager.IsMultitouchOn());
    EXPECT_TRUE(manager.HideRestartButton());
    EXPECT_FALSE(manager.HasOwnRestartSystem());
}

// A point takes one piece and the stage ends when the points are used up. With fewer pieces than
// points a stage could not be completed, and with more, some dirt would be left over.
TEST(PhoneCleaningLevels, EveryStageHasAsManyDirtPiecesAsItsStickHasPoints) {
    PhoneGame game;
    for (const engine::Prefab& level : MakePhoneLevels()) {
        SCOPED_TRACE(level.Name());
        engine::GameObject& instance = level.Instantiate();
        auto* play = instance.GetComponent<CP_Gameplay>();
        ASSERT_NE(play, nullptr);
        ASSERT_EQ(play->Stages().size(), 2u);
        for (const auto& stage : play->Stages()) {
            // The argument asks for inactive objects too. The stages start hidden, so without it
            // their pieces could be missed.
            const auto pieces = stage->gameObject().GetComponentsInChildren<CP_DirtPiece>(true);
            EXPECT_GE(pieces.size(), 4u);
            EXPECT_EQ(pieces.size(), stage->Interaction()->CollectPoints().size());
        }
        // Removed at once, so the copies of different levels don't stand in the scene together.
        engine::Object::DestroyImmediate(instance);
    }
}

TEST(PhoneCleaningFlow, TheFirstStickComesHalfASecondInAndSteersEightTenthsOfASecondLater) {
    PhoneGame game;
    EXPECT_FALSE(PhoneGame::Stage(0).gameObject().ActiveSelf());
    EXPECT_FALSE(PhoneGame::Stage(1).gameObject().ActiveSelf());
    ASSERT_TRUE(game->RunUntil([] { return PhoneGame::Stage(0).gameObject().ActiveSelf(); }, 1.0));
    // The index runs one ahead of the stage being played: it is already 1 while stage 0 is on.
    EXPECT_EQ(PhoneGame::Play().CurrentStageIndex(), 1);
    // The animator needs a frame after the stage is activated before its state can be read as
    // Enter.
    game->Step();
    EXPECT_TRUE(PhoneGame::Stage(0).PhoneAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Enter"));

    // A drag while the stick slides in is ignored: it keeps its place when it starts steering.
    CP_StickController& stick = PhoneGame::Stick(0);
    game->Input().Press(0, {270, 220});
    Slide(game->Input(), 0, {270, 220}, {330, 300}, 6);
    game->StepSeconds(0.7);
    // The flag reads true before play as well as after it: it holds whenever the stick isn't to be
    // steered. Only about 0.7 of the 0.8 s has passed here.
    EXPECT_TRUE(stick.IsGameFinished());
    // The finger is lifted before steering opens, so nothing but the ignored drag could have moved
    // the stick. The next 0.15 s carries the time past 0.8 s.
    game->Input().Release(0);
    game->StepSeconds(0.15);
    EXPECT_FALSE(stick.IsGameFinished());
    EXPECT_EQ(stick.TargetMovementPosition(), stick.InitialPosition());
    EXPECT_EQ(stick.RotateContainer()->LocalPosition(), stick.ReleasePos);
}

// The stick has two targets: one for where it moves over the phone, and one for the head's height,
// which switches between SelectPos and ReleasePos. The targets are compared exactly, but the head
// eases towards its own, so its position is checked with a tolerance after a wait.
TEST(PhoneCleaningStick, ADragLowersAndSpinsTheHeadALiftStopsTheSpinAndTheNextDragResumesIt) {
    PhoneGame game;
    ASSERT_TRUE(game.RunUntilSteering(0));
    CP_StickController& stick = PhoneGame::Stick(0);
    engine::Transform& head = *stick.RotateContainer();

    game->Input().Press(0, {270, 220});
    Slide(game->Input(), 0, {270, 220}, {300, 260}, 4);
    game->StepSeconds(0.4);
    EXPECT_TRUE(stick.IsRotating());
    EXPECT_EQ(stick.TargetContainerPosition(), stick.SelectPos);
    EXPECT_LT((head.LocalPosition() - stick.SelectPos).Magnitude(), 0.02f);
    // Kept to tell a resumed spin from a newly made one after the next drag.
    const engine::TweenId spin = stick.SpinTween().Id();
    const float rightX = stick.TargetMovementPosition().x;
    EXPECT_GT(rightX, stick.InitialPosition().x);
    EXPECT_LT(stick.TargetMovementPosition().z, stick.InitialPosition().z) << "finger up: away from the camera";

    game->Input().Release(0);
    game->Step();
    // Sampled one frame after the lift, so that frame has handled the release. Half a second later
    // the rotation must still be exactly equal.
    const engine::Quaternion stopped = head.LocalRotation();
    game->StepSeconds(0.5);
    EXPECT_FALSE(stick.IsRotating());
    EXPECT_EQ(head.LocalRotation(), stopped) << "the spin stops where it is";
    // Lifting sends the stick back to its starting place; it doesn't stay where the finger left
    // it.
    EXPECT_EQ(stick.TargetMovementPosition(), stick.InitialPosition());
    EXPECT_LT((head.LocalPosition() - stick.ReleasePos).Magnitude(), 0.02f);

    game->Input().Press(0, {100, 200});
    Slide(game->Input(), 0, {100, 200}, {90, 190}, 2);
    game->StepSeconds(0.2);
    EXPECT_EQ(stick.SpinTween().Id(), spin) << "the same spin resumes";
    // The same tween id alone would not show that the spin is running, so the rotation must have
    // changed too.
    EXPECT_NE(head.LocalRotation(), stopped);
    EXPECT_LT(stick.TargetMovementPosition().x, stick.InitialPosition().x) << "the ratio restarted where the finger landed";
    game->Input().Release(0);
}

TEST(PhoneCleaningStick, ASecondFingerNeverSteersEvenWhenTheFirstLifts) {
    PhoneGame game;
    ASSERT_TRUE(game.RunUntilSteering(0));
    CP_StickController& stick = PhoneGame::Stick(0);
    game->Input().Press(0, {270, 220});
    Slide(game->Input(), 0, {270, 220}, {300, 220}, 3);
    game->StepSeconds(0.1);
    // The stick's target under the first finger alone, the reference for the second finger's
    // moves.
    const engine::Vector3 steered = stick.TargetMovementPosition();

    game->Input().Press(1, {400, 400});
    Slide(game->Input(), 1, {400, 400}, {200, 600}, 4);
    game->StepSeconds(0.1);
    EXPECT_EQ(stick.TargetMovementPosition(), steered);
    game->Input().Release(0);
    game->Step();
    // The second finger is still down and now the only one, but it isn't promoted to steer: the
    // stick stays at its starting place.
    Slide(game->Input(), 1, {200, 600}, {450, 700}, 4);
    game->StepSeconds(0.1);
    EXPECT_EQ(stick.TargetMovementPosition(), stick.InitialPosition());
    game->Input().Release(1);
    game->Step();
}

TEST(PhoneCleaningTrigger, OnlyDirtIsTakenEachPointOnceInRandomOrderAndTheLastEndsTheStage) {
    PhoneGame game;
    ASSERT_TRUE(game.RunUntilSteering(0));
    // A fixed seed makes the draw repeatable. Unseeded, a fair draw of five points would come out
    // as 0, 1, 2, 3, 4 once in 120 runs and fail the order check below.
    engine::Random::InitState(5);
    CP_StickInteractionController& trigger = PhoneGame::Trigger(0);

    // A collider that is not dirt (a prop) stays where it is and takes no point.
    engine::GameObject& prop = engine::GameObject::Create("Prop");
    prop.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    game.PutInTrigger(prop, 0);
    EXPECT_EQ(prop.transform().Parent(), nullptr);
    EXPECT_TRUE(prop.GetComponent<engine::Collider>()->Enabled());
    // The list holds the points still free. It is full after the prop and empty after the fifth
    // piece.
    EXPECT_EQ(trigger._availableChecker.size(), trigger.CollectPoints().size());

    std::vector<int> order;
    std::set<const engine::Transform*> used;
    const auto pieces = PhoneGame::PiecesLeft(0);
    ASSERT_EQ(pieces.size(), 5u);
    for (CP_DirtPiece* piece : pieces) {
        // Checked before each piece goes in, so it covers zero to four pieces placed: the stage
        // must not end early.
        EXPECT_EQ(PhoneGame::Play().CurrentStageIndex(), 1);
        game.PutInTrigger(piece->gameObject(), 0);
        order.push_back(trigger.CurrentIndex());
        const engine::Transform* point = trigger.CollectPoints()[static_cast<std::size_t>(trigger.CurrentIndex())].Get();
        // The piece is attached to its point at once, with its collider off, but it still has to
        // travel there. That is why its position is checked later, after a short wait.
        EXPECT_EQ(piece->transform().Parent(), point);
        EXPECT_FALSE(piece->gameObject().GetComponent<engine::Collider>()->Enabled());
        used.insert(point);
    }
    EXPECT_EQ(used.size(), 5u) << "each point holds one piece";
    EXPECT_NE(order, (std::vector<int>{0, 1, 2, 3, 4})) << "the points are drawn at random";
    EXPECT_TRUE(trigger._availableChecker.empty());
    game->StepSeconds(0.15);
    // The local position is relative to the point, so near zero means the piece sits on it.
    EXPECT_LT(pieces.back()->transform().LocalPosition().Magnitude(), 1e-3f) << "the piece lands on its point";
    EXPECT_EQ(PhoneGame::Play().CurrentStageIndex(), 2) << "the first stage ended at once";

    // A further contact is ignored; the first stick slides out and the second comes a second later.
    engine::GameObject& late = engine::GameObject::Create("LatePiece");
    late.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    // With this component it counts as dirt, unlike the prop, so it is refused because the stage
    // is over and not because of its type.
    late.AddComponent<CP_DirtPiece>();
    game.PutInTrigger(late, 0);
    EXPECT_EQ(late.transform().Parent(), nullptr);
    EXPECT_TRUE(PhoneGame::Stick(0).IsGameFinished());
    // At 0.4 s the first stick has left and the second hasn't come, so neither stage is steering.
    game->StepSeconds(0.4);
    EXPECT_FALSE(PhoneGame::Stick(0).gameObject().ActiveSelf());
    EXPECT_TRUE(PhoneGame::Stage(0).PhoneAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Exit"));
    EXPECT_FALSE(PhoneGame::Stage(1).gameObject().ActiveSelf());
    EXPECT_TRUE(game.RunUntilSteering(1));
}

// Seconds from the last piece of the second stage to the stick flying off and to the finish.
struct FinishCase {
    LevelIDs level;
    double flyOff;
    // Counted from the fly-off, not from the last piece. For AEb the finish therefore comes 1.0 +
    // 1.75 = 2.75 s after the last piece.
    double finish;
    // False is met both by a level with no sparkle object and by one whose sparkle stays hidden.
    bool sparkles;
};

// Each case plays both stages by putting the pieces straight into the trigger, then times two
// spans one after the other: last piece to fly-off, and fly-off to finish.
TEST(PhoneCleaningFinish, TheLastStagePaysFortyOnceFliesTheStickOffAndEndsOnTime) {
    for (const FinishCase c : {FinishCase{LevelIDs::AEa, 0.0, 1.25, true}, FinishCase{LevelIDs::AEb, 1.0, 1.75, false},
                               FinishCase{LevelIDs::AEc, 0.0, 1.25, true}}) {
        SCOPED_TRACE(std::string(ToString(c.level)));
        PhoneGame game(c.level);
        Payments payments(PhoneGame::Manager());
        for (int stage = 0; stage < 2; ++stage) {
            ASSERT_TRUE(game.RunUntilSteering(stage));
            for (CP_DirtPiece* piece : PhoneGame::PiecesLeft(stage)) game.PutInTrigger(piece->gameObject(), stage);
        }
        // Read right after the last piece goes in, with no frame between, so the first span starts
        // at the stage's end.
        const double start = engine::Time::TimeAsDouble();
        CP_StickController& stick = PhoneGame::Stick(1);
        ASSERT_TRUE(game->RunUntil([&] { return stick.IsGameFinished(); }, 3.0));
        // The clock is read between frames, so a span can come out slightly longer than its
        // nominal time; the tolerance allows for that.
        EXPECT_NEAR(engine::Time::TimeAsDouble() - start, c.flyOff, 0.06);
        // The pay is already there at the fly-off, well before the level finishes.
        EXPECT_EQ(payments.Paid(), std::vector<int>{CP_StickController::kFinishScore});
        const double flown = engine::Time::TimeAsDouble();
        ASSERT_TRUE(game->RunUntil([] { return PhoneGame::Manager().IsFinished(); }, 3.0));
        EXPECT_NEAR(engine::Time::TimeAsDouble() - flown, c.finish, 0.06);
        const engine::Transform* sparkles = PhoneGame::Play().transform().Find("Finale/Sparkle");
        EXPECT_EQ(sparkles != nullptr && sparkles->gameObject().ActiveSelf(), c.sparkles);
        // By the finish the head has arrived at the stage's Exit point, so the flight fits within
        // the shorter wait of 1.25 s.
        EXPECT_LT((stick.RotateContainer()->Position() -
                   PhoneGame::Stage(1).transform().Find("StickRoot/Exit")->Position()).Magnitude(), 0.01f);

        // Called after the finish but before the popup, where a second run of the ending could
        // still pay again. The payments and the banked score below show that it doesn't.
        PhoneGame::Play().SetNewStage(false);  // past the end: nothing more happens
        ASSERT_TRUE(game->RunUntilLevelEndPopupShows());
        EXPECT_EQ(payments.Paid(), std::vector<int>{CP_StickController::kFinishScore});
        EXPECT_EQ(GameDataManager::Score(), CP_StickController::kFinishScore);
    }
}

}  // namespace
}  // namespace game::test
