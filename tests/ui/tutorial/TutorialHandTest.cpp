// The tutorial hand on the virtual clock: the gestures' timelines (the drag's waits and triggers,
// the ping-pong, a single slide), the gating by game type, the replay after a meta-game scene,
// the scene phases of EasyTutorialHandler, time scale 0 and the chest room.

#include "ui/tutorial/TutorialManager.h"

#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "meta/keys/RewardedKeysManager.h"
#include "tests/ui/overlays/HelpOverlaysFixture.h"
#include "ui/overlays/TutorialHandOverlayUI.h"
#include "ui/tutorial/EasyTutorialHandler.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// The two points differ in x because Progress() divides by the distance between them along x.
const Vector3 kStart{-2.0f, -1.0f, 0.0f};
const Vector3 kEnd{2.0f, 1.0f, 0.0f};

class TutorialHandTest : public HelpOverlaysTest {
protected:
    // The game type is put on the hand list before Start(); with a plain Start() ShowHand shows
    // nothing for "A", as the gating test checks.
    void StartWithHand() {
        GameConfig::SetTutorialHandGames({"A"});
        Start();
    }
    HandMovementData Gesture(HandActionTypes action, LoopTypes loop, float time = 0.5f) {
        return HandMovementData(engine::Ref<engine::Camera>(*camera), action, kStart, kEnd, loop, time);
    }
    // The overlay point of a world point, as the hand is placed.
    Vector2 Point(const Vector3& world) {
        // Viewport coordinates run from 0 to 1 across the camera's view, so scaling by the
        // overlay's rect gives canvas units: (0.5, 0.5) on a 540 x 960 rect is (270, 480).
        const Vector3 v = camera->WorldToViewportPoint(world);
        return Vector2::Scale({v.x, v.y}, engine::RectTransform::Require(hand->gameObject()).rect().size());
    }
    Vector2 HandAt() { return hand->HandTransform()->AnchoredPosition(); }
    // 0 at the start point, 1 at the end point (along x).
    float Progress() {
        // Both ends are projected again at each call and the result isn't clamped, so a hand
        // outside the two points reads below 0 or above 1.
        const float a = Point(kStart).x, b = Point(kEnd).x;
        return (HandAt().x - a) / (b - a);
    }
    engine::Animator& HandAnimator() {
        return *hand->HandTransform()->gameObject().GetComponent<engine::Animator>();
    }
    bool InState(const char* state) { return HandAnimator().GetCurrentAnimatorStateInfo(0).IsName(state); }
    // Steps to `seconds` of game time after `t0`.
    void StepTo(double t0, double seconds) {
        while (engine::Time::TimeAsDouble() - t0 < seconds - 1e-6) world.Step();
    }
};

TEST_F(TutorialHandTest, ADragInANormalLoopWaitsSlidesShowsItsEndAndStartsOverEveryTPlusTwoSeconds) {
    StartWithHand();
    const double t0 = engine::Time::TimeAsDouble();
    TutorialManager::ShowHand(Gesture(HandActionTypes::Drag, LoopTypes::Normal, 0.5f));
    ASSERT_TRUE(hand->IsHandShown());
    // The hand stands on the start point as soon as ShowHand returns, before any step.
    EXPECT_NEAR(Progress(), 0.0f, 1e-4f);

    struct Sample {
        double at;
        float progress;
        const char* state;
    };
    // T = 0.5: wait 1 s with "Drag" set, slide 0.5 s, "DragEnd" for 1 s, jump back: a 2.5 s cycle.
    for (const Sample& s :
         {Sample{0.9, 0.0f, "Drag"}, Sample{1.25, -1.0f, "Drag"}, Sample{1.6, 1.0f, "DragEnd"},
          Sample{2.4, 1.0f, "DragEnd"}, Sample{2.6, 0.0f, "Drag"}, Sample{3.4, 0.0f, "Drag"},
          Sample{4.1, 1.0f, "DragEnd"}}) {
        StepTo(t0, s.at);
        SCOPED_TRACE(s.at);
        // A negative progress stands for "somewhere between the ends", so the test doesn't fix how
        // far the slide has come at that moment.
        if (s.progress < 0.0f) {
            EXPECT_GT(Progress(), 0.05f);
            EXPECT_LT(Progress(), 0.95f);
        } else {
            EXPECT_NEAR(Progress(), s.progress, 1e-4f);
        }
        EXPECT_TRUE(InState(s.state));
    }
}

TEST_F(TutorialHandTest, FreeAndClickLoopsHaveNoWaitsAndAPingPongSlidesBack) {
    StartWithHand();
    struct Case {
        HandActionTypes action;
        LoopTypes loop;
        float atHalf, atOneAndHalf, atTwoAndHalf;  // progress after 0.5, 1.5 and 2.5 slide times
    };
    // With a slide of 1 s, the looping cases both read 0.5 at 1.5 s: Normal is halfway through its
    // second pass, PingPong halfway back. Only None has stopped at 1.
    for (const Case& c : {Case{HandActionTypes::Click, LoopTypes::Normal, 0.5f, 0.5f, 0.5f},
                          Case{HandActionTypes::Free, LoopTypes::PingPong, 0.5f, 0.5f, 0.5f},
                          Case{HandActionTypes::Click, LoopTypes::None, 0.5f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.action) * 10 + static_cast<int>(c.loop));
        const double t0 = engine::Time::TimeAsDouble();
        // Each case starts its gesture over the one before without hiding it first, so ShowHand
        // must also replace a running gesture.
        TutorialManager::ShowHand(Gesture(c.action, c.loop, 1.0f));
        // One step lets the animator enter the gesture's state and gives a first position to
        // measure the direction from.
        world.Step();
        EXPECT_TRUE(InState(HandActionName(c.action).data()));
        float previous = Progress();
        StepTo(t0, 0.5);
        const bool forward = Progress() > previous;
        EXPECT_TRUE(forward);
        EXPECT_NEAR(Progress(), c.atHalf, 0.05f);
        StepTo(t0, 1.5);
        EXPECT_NEAR(Progress(), c.atOneAndHalf, 0.05f);
        previous = Progress();
        // The position at 1.5 s can't tell the two loops apart, but the direction can: by 1.6 s
        // PingPong has dropped below 0.5 and Normal has risen above it.
        StepTo(t0, 1.6);
        if (c.loop == LoopTypes::PingPong) {
            EXPECT_LT(Progress(), previous);  // on its way back
        }
        if (c.loop == LoopTypes::Normal) {
            EXPECT_GT(Progress(), previous);  // forward again
        }
        StepTo(t0, 2.5);
        EXPECT_NEAR(Progress(), c.atTwoAndHalf, 0.05f);
    }
}

TEST_F(TutorialHandTest, ALoopTypeOutOfRangeIsLoggedAndLeavesNoHandOnScreen) {
    StartWithHand();
    // The capture has to exist before the call whose message it should hold.
    engine::log::LogCapture logs;
    TutorialManager::ShowHand(Gesture(HandActionTypes::Click, static_cast<LoopTypes>(7)));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "loop type 7 is out of range"));
    EXPECT_FALSE(hand->IsHandShown());
    // The refused gesture isn't kept as the last hand either.
    EXPECT_FALSE(TutorialManager::LastHand().has_value());
}

TEST_F(TutorialHandTest, NoHandShowsBeforeInitialisationOrOnAGameTypeWithoutATutorialHand) {
    TutorialManager::HideHand();  // before initialisation: nothing, no failure
    // Hiding before initialisation doesn't count as finishing the mini-game.
    EXPECT_FALSE(TutorialManager::IsAlreadyFinished());
    TutorialManager::ShowHand(Gesture(HandActionTypes::Click, LoopTypes::Normal));
    EXPECT_FALSE(hand->IsHandShown());

    Start();  // "A" has no tutorial hand by default
    // The overlay is open even for a game type without a hand, so it is ShowHand that holds the
    // hand back, not a closed overlay.
    EXPECT_TRUE(ui->IsOverlayOpen(OverlayTypes::TutorialHandOverlayUI));
    TutorialManager::ShowHand(Gesture(HandActionTypes::Click, LoopTypes::Normal));
    EXPECT_FALSE(hand->IsHandShown());

    auto& handler = engine::GameObject::Create("Phases").AddComponent<EasyTutorialHandler>();
    auto& from = engine::GameObject::Create("From").transform();
    handler.SetTutorialPhases(
        {{engine::Ref<engine::Camera>(*camera), HandActionTypes::Click, engine::Ref<engine::Transform>(from),
          engine::Ref<engine::Transform>(from), LoopTypes::Normal, 1.0f}});
    handler.ShowTutorial(0, 0.5f);
    // One second is well past the 0.5 s delay, so the hand is missing because of the game type and
    // not because the phase is still pending.
    world.StepSeconds(1.0);
    EXPECT_FALSE(hand->IsHandShown());
}

TEST_F(TutorialHandTest, AfterAMetaGameTheHandReplaysOnlyWhenItsGestureIsStillCurrent) {
    struct Case {
        const char* name;
        bool finished;
        bool cameraGone;
        bool nonHandLevelStarted;
        bool shownAgain;
    };
    StartWithHand();
    for (const Case& c : {Case{"still showing", false, false, false, true},
                          Case{"mini-game finished", true, false, false, false},
                          Case{"camera gone", false, true, false, false},
                          Case{"a level without hand started", false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a camera of its own, so that one case can destroy it without touching the
        // fixture's camera.
        auto& cameraObject = engine::GameObject::Create("GestureCamera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& gestureCamera = cameraObject.AddComponent<engine::Camera>();
        TutorialManager::ShowHand(HandMovementData(engine::Ref<engine::Camera>(gestureCamera),
                                                   HandActionTypes::Drag, kStart, kEnd, LoopTypes::Normal,
                                                   0.5f));
        // The drag slides from 1.0 to 1.5 s, so at 1.3 s the hand has left its start, and a replay
        // that merely went on would fail the progress check below.
        world.StepSeconds(1.3);  // mid-slide
        if (c.finished) TutorialManager::HideHand();
        if (c.cameraGone) engine::Object::DestroyImmediate(cameraObject);
        if (c.nonHandLevelStarted) {
            // The list is empty only while the event is raised. With "A" back on it, the later
            // replay must be refused because of the level start itself, not because of the current
            // list.
            GameConfig::SetTutorialHandGames({});
            LevelManager::LevelSessionStarted.Raise();
            GameConfig::SetTutorialHandGames({"A"});
        }
        ui->CloseOverlay(OverlayTypes::TutorialHandOverlayUI);
        ui->OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
        // This hides the hand on the overlay only. TutorialManager::HideHand would mark the
        // mini-game as finished, which is the second case.
        hand->HideHand();
        TutorialManager::RestartTutorialHand();
        EXPECT_EQ(hand->IsHandShown(), c.shownAgain);
        if (c.shownAgain) {
            EXPECT_NEAR(Progress(), 0.0f, 1e-4f);  // from its start
        }
        // Clears the gesture, so the next case doesn't inherit it.
        TutorialManager::HideHand();
        // In the "camera gone" case the object no longer exists and must not be touched again.
        if (!c.cameraGone) engine::Object::DestroyImmediate(cameraObject);
    }
}

TEST_F(TutorialHandTest, EasyTutorialHandlerShowsItsPhaseAfterTheDelayAndASecondCallReplacesTheFirst) {
    StartWithHand();
    auto& handler = engine::GameObject::Create("Phases").AddComponent<EasyTutorialHandler>();
    auto& a = engine::GameObject::Create("A").transform();
    auto& b = engine::GameObject::Create("B").transform();
    a.SetPosition(kStart);
    b.SetPosition(kEnd);
    const engine::Ref<engine::Camera> cam(*camera);
    handler.SetTutorialPhases({{cam, HandActionTypes::Click, engine::Ref<engine::Transform>(a),
                                engine::Ref<engine::Transform>(a), LoopTypes::Normal, 1.0f},
                               {cam, HandActionTypes::Drag, engine::Ref<engine::Transform>(a),
                                engine::Ref<engine::Transform>(b), LoopTypes::Normal, 0.5f}});

    // The first call is due at 0.6 s, the second, made at 0.3 s, at 0.9 s. At 0.7 s a surviving
    // first call would already show its hand; at 1.0 s the second one has to.
    handler.ShowTutorial(0, 0.6f);
    world.StepSeconds(0.3);
    handler.ShowTutorial(1, 0.6f);
    world.StepSeconds(0.4);  // the first delay has passed: nothing
    EXPECT_FALSE(hand->IsHandShown());
    world.StepSeconds(0.3);
    ASSERT_TRUE(hand->IsHandShown());
    // Drag belongs to phase 1 alone, which proves that the second call won.
    EXPECT_EQ(TutorialManager::LastHand()->HandActionType, HandActionTypes::Drag);

    handler.Finish();
    EXPECT_FALSE(hand->IsHandShown());
    EXPECT_TRUE(TutorialManager::IsAlreadyFinished());

    engine::log::LogCapture logs;
    handler.ShowTutorial(5, 0.0f);
    // Even with a delay of 0 the phase is given frames to run before the log is read.
    world.Step(2);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "no tutorial phase 5"));
    EXPECT_FALSE(hand->IsHandShown());
}

TEST_F(TutorialHandTest, APendingPhaseDoesNotBringTheHandBackAfterTheMiniGameFinished) {
    StartWithHand();
    auto& handler = engine::GameObject::Create("Phases").AddComponent<EasyTutorialHandler>();
    auto& a = engine::GameObject::Create("A").transform();
    handler.SetTutorialPhases(
        {{engine::Ref<engine::Camera>(*camera), HandActionTypes::Click, engine::Ref<engine::Transform>(a),
          engine::Ref<engine::Transform>(a), LoopTypes::Normal, 1.0f}});
    // The phase is due at 1.0 s and the hand is hidden at 0.5 s through TutorialManager, not
    // through the handler. By 1.5 s the delay has run out, and the finished state must still hold
    // the hand back.
    handler.ShowTutorial(0, 1.0f);
    world.StepSeconds(0.5);
    TutorialManager::HideHand();  // the mini-game finished
    world.StepSeconds(1.0);
    EXPECT_FALSE(hand->IsHandShown());
    EXPECT_TRUE(TutorialManager::IsAlreadyFinished());
}

TEST_F(TutorialHandTest, AtTimeScaleZeroTheHandStandsStillAndOverTheChestRoomItIsInvisibleButMoves) {
    StartWithHand();
    TutorialManager::ShowHand(Gesture(HandActionTypes::Click, LoopTypes::Normal, 1.0f));
    world.StepSeconds(0.3);
    const float at = Progress();
    engine::Time::SetTimeScale(0.0f);
    // StepSeconds still advances frames here, while StepTo would wait for game time that stands
    // still.
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Progress(), at);
    engine::Time::SetTimeScale(1.0f);

    auto allEnabled = [&] {
        bool all = true;
        // The flag true also takes in graphics on inactive children, so none is missed whatever
        // the animator has switched off.
        for (auto* g : hand->HandTransform()->gameObject().GetComponentsInChildren<engine::Graphic>(true))
            all = all && g->Enabled();
        return all;
    };
    Managers::RewardedKeysManager::RewardedGameOpening.Raise();
    EXPECT_FALSE(allEnabled());
    world.StepSeconds(0.2);
    // The hand goes from about 0.3 to 0.5 of its 1 s slide, short of the jump back to the start,
    // so a larger progress does prove movement.
    EXPECT_GT(Progress(), at);
    // The chest room switches off the graphics only; the hand still counts as shown, and closing
    // the room brings it back without another ShowHand.
    EXPECT_TRUE(hand->IsHandShown());
    Managers::RewardedKeysManager::RewardedGameClosed.Raise();
    EXPECT_TRUE(allEnabled());
}

}  // namespace
}  // namespace game::test
