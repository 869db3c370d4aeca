// States and transitions: Play, HasState, state info, any-state and exit-time transitions,
// speed, parameters, reactivation, and bad input.

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "tests/engine/anim/EventRecorder.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using log::Level;
using log::LogCapture;

// Destroys its own object from inside the event delivery.
class SelfDestroyer final : public Component, public IAnimationEventReceiver {
public:
    // The object owns this component too, so nothing of the receiver may be used after this call.
    void OnAnimationEvent(std::string_view, std::string_view) override {
        Object::DestroyImmediate(gameObject());
    }
};

// Idle is the default state, being the first one added. Open can be entered from any state but
// itself by its trigger, while Reset leads to Idle from every state, Idle included. Loop goes to
// Idle only when Ready is true as playback crosses the half of a pass.
class AnimatorStates : public ::testing::Test {
protected:
    AnimatorStates() {
        controller->AddTrigger("Open");
        controller->AddTrigger("Reset");
        controller->AddBool("Ready");
        controller->AddFloat("Speed", 1.0f);
        controller->AddInteger("Stage", 2);
        controller->AddState("Idle", ClipWithEvents("idle", 1.0f, {})).loop = true;
        AnimatorState& open =
            controller->AddState("Open", ClipWithEvents("open", 1.0f, {{0.4f, "x"}, {0.5f, "y"}}));
        open.speed = 2.0f;
        // The parameter multiplies the state's own speed: 2 x 1.0 plays the one-second clip in 0.5
        // s.
        open.speedParameter = "Speed";
        controller->AddState("Loop", ClipWithEvents("loop", 1.0f, {})).loop = true;
        // Index 2 is Loop, as states are numbered in the order they were added; a state inserted
        // before it would shift the index.
        controller->Layer(0).states[2].AddTransition("Idle").When("Ready").ExitTime(0.5f);
        controller->AddAnyStateTransition("Open").When("Open").ToSelf(false);
        controller->AddAnyStateTransition("Idle").When("Reset");
    }

    // Also points recorder at the new object's recorder, so a second call in one test would lose
    // sight of the first.
    Animator& Make() {
        GameObject& go = GameObject::Create("Animated");
        Animator& a = go.AddComponent<Animator>();
        recorder = &go.AddComponent<EventRecorder>();
        a.SetController(controller);
        return a;
    }

    TestWorld world;
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>("Test");
    EventRecorder* recorder = nullptr;
};

TEST_F(AnimatorStates, PlayHasStateAndStateInfo) {
    Animator& a = Make();
    EXPECT_TRUE(a.HasState(0, "Open"));
    // A state is found by its bare name or by its path, which is the layer's name, a dot and the
    // state's name.
    EXPECT_TRUE(a.HasState(0, Animator::StringToHash("Base Layer.Open")));
    EXPECT_FALSE(a.HasState(0, "Missing"));
    EXPECT_FALSE(a.HasState(1, "Open"));

    a.Play("Open");
    // Play takes effect at once: the info already shows Open though the world has not been
    // stepped.
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Open"));
    EXPECT_TRUE(info.IsName("Base Layer.Open"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.length, 0.5f) << "a one-second clip at speed 2";

    // 0.125 s of a state that lasts 0.5 s is a quarter of it.
    world.Step(1, 0.125);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a.SetFloat("Speed", 0.5f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 1.0f) << "speed 2 x multiplier 0.5";
    // Progress made so far is kept when the speed changes. The rate is now 2 x 0.5 = 1, so the
    // step adds 0.125 to 0.25.
    world.Step(1, 0.125);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);

    // Play at a normalized time: events from that time on, the one at it included.
    a.Play("Open", 0, 0.5f);
    // Nothing was recorded earlier, because playback had only reached 0.375, short of "x" at 0.4.
    // Starting at 0.5 skips "x" and leaves "y" alone.
    world.Step(1, 0.01);
    EXPECT_EQ(recorder->Texts(), (std::vector<std::string>{"y"}));
    // Playing the state it is in restarts it.
    a.Play(Animator::StringToHash("Open"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorStates, AnyStateTransitionsFromEveryStateAndTriggersWaitUntilUsed) {
    Animator& a = Make();
    // Idle is in the list because the Reset transition does not exclude its own target.
    for (const char* from : {"Idle", "Open", "Loop"}) {
        a.Play(from);
        a.SetTrigger("Reset");
        world.Step();
        EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "from " << from;
    }
    // A trigger stays set until a transition takes it; ResetTrigger withdraws it.
    a.Play("Open");
    a.SetTrigger("Open");  // any-state to Open is not to itself: stays pending
    world.Step();
    EXPECT_TRUE(a.GetBool("Open"));
    // Left pending, the trigger would take the animator from Idle to Open in the next step.
    a.ResetTrigger("Open");
    a.Play("Idle");
    world.Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorStates, ExitTimeBelowOneIsCheckedOncePerPass) {
    Animator& a = Make();
    a.Play("Loop");
    world.Step(16, 0.1);  // 1.6 s: passed 0.5 and 1.5 with Ready false
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    // Time 1.6 is already past the exit point of this pass, so setting Ready must not cause a late
    // exit; the transition needs a new crossing.
    a.SetBool("Ready", true);
    world.Step(8, 0.1);  // 2.4 s: the next crossing is at 2.5
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Loop"));
    world.Step(1, 0.2);  // crosses 2.5 and goes on 0.1 s in Idle
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_NEAR(info.normalizedTime, 0.1f, 1e-5f);
}

TEST_F(AnimatorStates, ReactivationStartsOverFromTheDefaultState) {
    Animator& a = Make();
    // The first way deactivates the whole object, the second only disables the component; both
    // must reset the animator alike.
    for (int way = 0; way < 2; ++way) {
        a.SetTrigger("Open");
        // Ready plays no part in leaving Idle or Open. It is set only to have a value that differs
        // from its default when the reset is checked.
        a.SetBool("Ready", true);
        world.Step(3);
        ASSERT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Open"));
        if (way == 0) {
            a.gameObject().SetActive(false);
            a.gameObject().SetActive(true);
        } else {
            a.SetEnabled(false);
            a.SetEnabled(true);
        }
        AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Idle")) << way;
        EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
        EXPECT_FALSE(a.GetBool("Ready")) << "parameters are back at their defaults";
    }
    // Values set while inactive survive the activation; an inactive animator does not play.
    a.gameObject().SetActive(false);
    // A reset that ran on activation would bring Stage back to its default of 2 here.
    a.SetInteger("Stage", 7);
    world.Step(5);
    a.gameObject().SetActive(true);
    EXPECT_EQ(a.GetInteger("Stage"), 7);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

// Ids are the CRC-32 of the name, known at compile time.
static_assert(Animator::StringToHash("123456789") == static_cast<int>(0xCBF43926u));

TEST_F(AnimatorStates, ParametersAreListedByNameAndType) {
    Animator& a = Make();
    using T = AnimatorControllerParameterType;
    // The expected order is the one in which the fixture adds the parameters, not an alphabetical
    // one.
    const std::vector<std::pair<std::string, T>> expected = {{"Open", T::Trigger},
                                                             {"Reset", T::Trigger},
                                                             {"Ready", T::Bool},
                                                             {"Speed", T::Float},
                                                             {"Stage", T::Int}};
    ASSERT_EQ(a.ParameterCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.Parameters()[i].name, expected[i].first);
        EXPECT_EQ(a.Parameters()[i].type, expected[i].second);
        EXPECT_EQ(a.Parameters()[i].nameHash, Animator::StringToHash(expected[i].first));
    }
    EXPECT_FLOAT_EQ(a.GetFloat(Animator::StringToHash("Speed")), 1.0f);
    EXPECT_EQ(a.GetInteger("Stage"), 2);
    // Written through the hash and read back through the name: both must reach the same parameter.
    a.SetFloat(Animator::StringToHash("Speed"), 3.0f);
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 3.0f);
}

TEST_F(AnimatorStates, BadInputIsLoggedAndIgnored) {
    Animator& a = Make();
    LogCapture capture;
    a.SetTrigger("Nope");
    EXPECT_TRUE(capture.Contains(Level::Warning, "no parameter 'Nope'"));
    // Ready is a bool, so the write is refused instead of being converted to true.
    a.SetFloat("Ready", 1.0f);
    EXPECT_TRUE(capture.Contains(Level::Warning, "'Ready' is not of the type"));
    EXPECT_FALSE(a.GetBool("Ready"));
    a.Play("Missing");
    EXPECT_TRUE(capture.Contains(Level::Warning, "no state 'Missing'"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // Each of the three transitions has a different flaw. SetController reports them all and still
    // accepts the controller, which then plays with none of them in effect.
    auto broken = std::make_shared<AnimatorController>("Broken");
    broken->AddState("A");
    broken->AddState("B");
    broken->Layer(0).states[0].AddTransition("Nowhere").ExitTime(1.0f);
    broken->Layer(0).states[0].AddTransition("B").When("Undeclared");
    broken->Layer(0).states[0].AddTransition("B");  // would fire every update
    a.SetController(broken);
    EXPECT_TRUE(capture.Contains(Level::Error, "unknown state 'Nowhere'"));
    EXPECT_TRUE(capture.Contains(Level::Error, "unknown parameter 'Undeclared'"));
    EXPECT_TRUE(capture.Contains(Level::Error, "no condition and no exit time"));
    // Ten steps give a faulty transition ample chance to fire; the animator must still be in A.
    world.Step(10, 0.5);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("A"));
}

// A handler that sets a trigger switches state at the event's time; the rest of the frame goes
// on in the new state. Play from a handler ends the update; destroying the object is safe.
TEST_F(AnimatorStates, EventHandlersMayDriveTheAnimator) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Go");
    c->AddState("A", ClipWithEvents("a", 1.0f, {{0.3f, "a0.3"}, {0.3f, "a0.3bis"}, {0.8f, "a0.8"}}));
    c->AddState("B", ClipWithEvents("b", 1.0f, {{0.1f, "b0.1"}, {0.9f, "b0.9"}}));
    c->AddAnyStateTransition("B").When("Go").ToSelf(false);
    Animator& a = Make();
    a.SetController(c);

    recorder->hook = [&](std::string_view, std::string_view text) {
        if (text == "a0.3") a.SetTrigger("Go");
    };
    // One step of 1 s: "a0.3" sets the trigger, "a0.3bis" at the same time is still delivered,
    // then B takes the remaining 0.7 s and fires "b0.1". A never gets to "a0.8".
    world.Step(1, 1.0);
    EXPECT_EQ(recorder->Texts(), (std::vector<std::string>{"a0.3", "a0.3bis", "b0.1"}));
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);

    recorder->events.clear();
    recorder->hook = [&](std::string_view, std::string_view text) {
        if (text == "b0.9") a.Play("A");
    };
    // B goes on from 0.7 and reaches "b0.9" after 0.2 s. Play drops the other 0.8 s of the step,
    // so A stands at 0 and "a0.3" does not fire.
    world.Step(1, 1.0);
    EXPECT_EQ(recorder->Texts(), (std::vector<std::string>{"b0.9"}));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    // The Ref turns false when the object is destroyed. The plain reference a and the recorder
    // pointer dangle from then on, so neither may be used after the next step.
    Ref<GameObject> owner(a.gameObject());
    recorder->hook = nullptr;
    a.gameObject().AddComponent<SelfDestroyer>();
    world.Step(1, 1.0);
    EXPECT_FALSE(owner);
    // Further steps show that the world runs on without the destroyed animator.
    world.Step(2);
}

}  // namespace
}  // namespace engine::test
