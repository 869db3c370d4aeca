// The transition classes on the virtual clock: the particle transition's self-closing timer, the
// alpha fade, the animator transition, the popup particle lift and the canvas particle images.

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"
#include "ui/transitions/AlphaTweenTransitionUI.h"
#include "ui/transitions/InnerPopupParticleHandler.h"
#include "ui/transitions/MinigameTransitionParticleUI.h"
#include "ui/transitions/TransitionAnimationUI.h"
#include "ui/transitions/UIParticleImages.h"

namespace game::test {
namespace {

// Coarse frames keep the long waits cheap. Checks therefore stay about a frame away from the
// moment a timer runs out.
constexpr double kDt = 0.1;

// Builds each transition by hand in an otherwise empty world, so that a test depends on no built
// UI root.
class TransitionsTest : public ::testing::Test {
protected:
    // A particle transition whose system lasts 2 s and emits particles living 1 to 3 s.
    MinigameTransitionParticleUI& Particles() {
        // The object is inactive while it is put together, so its first activation comes from Open
        // with everything in place. The expected showing is 2 s of emission plus the longest
        // lifetime of 3 s, 5 s in all.
        auto& go = engine::GameObject::Create("Particles");
        go.SetActive(false);
        auto& system = go.AddComponent<engine::ParticleSystem>();
        system.Main().duration = 2.0f;
        system.Main().loop = false;
        system.Main().startLifetime = engine::MinMaxCurve(1.0f, 3.0f);
        system.Main().useUnscaledTime = true;
        auto& transition = go.AddComponent<MinigameTransitionParticleUI>();
        transition.SetParticleSystem(system);
        return transition;
    }

    engine::test::TestWorld world;
};

TEST_F(TransitionsTest, AParticleTransitionClosesItselfWhenItsLastParticleCanHaveDiedAlsoAtTimeScaleZero) {
    MinigameTransitionParticleUI& transition = Particles();
    engine::Time::SetTimeScale(0.0f);  // an offer holds the game still: the timer is unscaled

    transition.Open();
    // Still open at 4.9 s and closed at 5.1 s, on either side of the 5 s. The time scale is zero
    // throughout, so a timer on scaled time would never get there.
    world.StepSeconds(4.9, kDt);
    EXPECT_TRUE(transition.IsOpen());
    world.StepSeconds(0.2, kDt);
    EXPECT_FALSE(transition.IsOpen());
    EXPECT_FALSE(transition.gameObject().ActiveSelf());

    transition.Open();  // reopened after it closed: a fresh 5 s
    world.StepSeconds(4.9, kDt);
    EXPECT_TRUE(transition.IsOpen());
    world.StepSeconds(0.2, kDt);
    EXPECT_FALSE(transition.IsOpen());
}

// On one clock: opened at 0 s, closed at 1 s, reopened at 2 s. The first timer would have ended at
// 5 s and the second ends at 7 s. The check at 5.5 s fails if the first timer survived the
// closing, and the one at 7.1 s fails if the reopening started none.
TEST_F(TransitionsTest, ReopeningDropsTheEarlierTimerSoTheNewShowingRunsItsFullTimeAndThenCloses) {
    MinigameTransitionParticleUI& transition = Particles();
    transition.Open();
    world.StepSeconds(1.0, kDt);
    transition.Close();  // closed by code while its timer still runs
    world.StepSeconds(1.0, kDt);

    transition.Open();
    EXPECT_TRUE(transition.IsOpen());
    world.StepSeconds(3.5, kDt);  // past the end of the first timer
    EXPECT_TRUE(transition.IsOpen());
    EXPECT_TRUE(transition.gameObject().ActiveSelf());
    world.StepSeconds(1.6, kDt);  // 5 s after the reopening
    EXPECT_FALSE(transition.IsOpen());
    EXPECT_FALSE(transition.gameObject().ActiveSelf());
}

// Two showings: the first runs its fade-in to the end, the second is interrupted part of the way.
// Time stands still throughout, so both fades have to run on unscaled time.
TEST_F(TransitionsTest, TheAlphaFadeShowsTheImageAndCloseYourselfFadesOutFromTheShownAlpha) {
    auto& go = engine::GameObject::Create("Fade");
    go.SetActive(false);
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto& fade = go.AddComponent<AlphaTweenTransitionUI>();
    fade.SetImage(image);
    int shown = 0;
    fade.ImageShown.Subscribe(go, [&] { ++shown; });
    engine::Time::SetTimeScale(0.0f);

    fade.Open();
    world.StepSeconds(0.4, kDt);
    EXPECT_EQ(shown, 1);
    // The fade stops at an alpha of 230/255, about 0.9, and not at the 1.0 the image was given.
    EXPECT_FLOAT_EQ(image.color().a, 230.0f / 255.0f);
    EXPECT_FLOAT_EQ(image.color().b, 0.6f);  // the colour is kept
    world.StepSeconds(2.0, kDt);
    EXPECT_TRUE(fade.IsOpen());  // it does not close by itself

    // Closing and reopening starts the fade-in afresh, from transparent. After 0.1 s it is at
    // about 0.3.
    fade.Close();
    fade.Open();
    world.StepSeconds(0.1, kDt);  // a third of the way in
    EXPECT_LT(image.color().a, 0.5f);
    fade.CloseYourself();
    world.Step(1, kDt);
    // The fade-out starts from the full shown alpha and not from the 0.3 reached so far: one frame
    // takes off a third, leaving about 0.6.
    EXPECT_NEAR(image.color().a, AlphaTweenTransitionUI::kShownAlpha * 2.0f / 3.0f, 1e-4f);
    // Together with the frame above this makes 0.4 s, past the 0.3 s of the fade, after which the
    // transition closes itself.
    world.StepSeconds(0.3, kDt);
    EXPECT_FALSE(fade.IsOpen());
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    EXPECT_EQ(shown, 1);  // the cancelled fade-in never reported
}

// Adds nothing, so the test sees the behaviour of the base alone.
class PlayedTransition final : public TransitionAnimationUI {};

// The path under test: Open sets the "Play" trigger, the controller enters "Playing", the clip
// raises its event at 0.5 s, the relay passes "AnimFinish" on and the transition closes. It is
// open at 0.4 s and closed at 0.6 s.
TEST_F(TransitionsTest, AnAnimatorTransitionPlaysOnOpenAndClosesOnItsAnimFinishEvent) {
    auto clip = std::make_shared<engine::AnimationClip>("Play");
    clip->AddEvent(0.5f, "OnAnimEvent", "AnimFinish");
    auto controller = std::make_shared<engine::AnimatorController>("Transition");
    controller->AddTrigger("Play");
    controller->AddState("Idle");
    controller->AddState("Playing", clip);
    // Reached from any state, so the trigger works wherever the animator happens to be.
    controller->AddAnyStateTransition("Playing").When("Play");

    auto& go = engine::GameObject::Create("Animated");
    go.SetActive(false);
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& relay = go.AddComponent<AnimEventTriggerDetector>();
    auto& transition = go.AddComponent<PlayedTransition>();
    transition.SetAnimator(animator);
    transition.SetAnimEventTriggerDetector(relay);

    transition.Open();
    world.StepSeconds(0.4, kDt);
    EXPECT_TRUE(transition.IsOpen());
    world.StepSeconds(0.2, kDt);
    EXPECT_FALSE(transition.IsOpen());
}

// The handler moves its object out of the popup, up to the popup's own parent, while the popup is
// being activated. That changes the list of children during the activation, and the later ones
// must still be woken.
TEST_F(TransitionsTest, APopupParticleLeavesThePopupKeepingItsWorldPositionAndItsSiblingsWake) {
    auto& screen = engine::GameObject::Create("Screen");
    auto& popup = engine::GameObject::Create("Popup", &screen.transform());
    popup.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    popup.SetActive(false);
    auto& effect = engine::GameObject::Create("Effect", &popup.transform());
    effect.transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    effect.AddComponent<InnerPopupParticleHandler>().SetRoot(popup.transform());
    // Created after the effect, so that it follows it among the popup's children.
    auto& sibling = engine::GameObject::Create("Sibling", &popup.transform());

    popup.SetActive(true);
    world.Step(1, kDt);

    EXPECT_EQ(effect.transform().Parent(), &screen.transform());
    // The popup's offset of 10 in x and the effect's own 5 in y add up to (10, 5), which must
    // survive the change of parent.
    EXPECT_FLOAT_EQ(effect.transform().Position().x, 10.0f);
    EXPECT_FLOAT_EQ(effect.transform().Position().y, 5.0f);
    EXPECT_TRUE(sibling.ActiveInHierarchy());
}

TEST_F(TransitionsTest, CanvasParticleImagesShowEachLiveParticleAndHideWhenTheyDie) {
    auto& go = engine::GameObject::Create("Burst");
    auto& system = go.AddComponent<engine::ParticleSystem>();
    system.Main().duration = 0.5f;
    system.Main().loop = false;
    system.Main().startLifetime = 1.0f;
    system.Main().startColor = engine::Color(1.0f, 0.8f, 0.2f, 1.0f);
    // No steady emission: the single burst at time 0 is the only source, so the number of live
    // particles is known to be 12.
    system.Emission().rateOverTime = 0.0f;
    system.Emission().bursts = {engine::ParticleBurst{0.0f, 12}};
    auto& images = go.AddComponent<UIParticleImages>();

    // Half of the one-second lifetime: all 12 are alive and partly faded. The start colour is
    // opaque, so an alpha below 1 can only come from their age.
    world.StepSeconds(0.5, kDt);
    ASSERT_EQ(images.VisibleCount(), 12);
    const auto shown = go.GetComponentsInChildren<engine::Image>();
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_FLOAT_EQ(shown[0]->transform().LocalPosition().x, system.Particles()[0].position.x);
    EXPECT_LT(shown[0]->color().a, 1.0f);  // fading with age
    EXPECT_GT(shown[0]->color().a, 0.0f);

    // At 1.5 s every particle has passed its lifetime. The search skips inactive objects, so an
    // empty result means that the images were switched off.
    world.StepSeconds(1.0, kDt);
    EXPECT_EQ(images.VisibleCount(), 0);
    EXPECT_TRUE(go.GetComponentsInChildren<engine::Image>().empty());  // hidden, not drawn
}

}  // namespace
}  // namespace game::test
