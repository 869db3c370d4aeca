// Finger routing of the input base: single-finger and multi-touch sequences as a table of scripted
// pointer events and the hook trace they must give, then the same base on a real input surface
// driven by simulated fingers, with deactivation in the middle of a press.

#include "core/input/PlayerInputBase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/input/DragInputHandler.h"
#include "core/input/InputEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/log/LogCapture.h"
#include "tests/core/input/InputSurface.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Checks which finger drives a PlayerInputBase and which hook a pointer event ends in. TraceInput
// turns the hooks into text lines, so a whole sequence compares as one list. Harness hands
// scripted events straight to the handler, while InputSurfaceRouting and the relay test send
// simulated fingers through the event system, where the world must step before events arrive.
// Finger writes pointer id 0 as A, 1 as B and so on, and a negative id, which means no routed
// finger, as a dash.
std::string Finger(int id) {
    return id < 0 ? "-" : std::string(1, static_cast<char>('A' + id));
}

// Records each hook as "hook finger @routed", the routed finger as the hook saw it.
class TraceInput final : public PlayerInputBase {
public:
    // Takes effect at an activation, when InitOnActivate copies it into MultiTouchSupport;
    // changing it in between does nothing.
    bool multi = false;
    int inits = 0;
    std::vector<std::string> trace;

protected:
    void OnMultitouchOtherFingersDragged(const PointerEventPtr& e) override { Note("other", e->pointerId); }
    void OnObjectDragged(const PointerEventPtr& e) override { Note("dragged", e->pointerId); }
    void OnObjectSelected(const PointerEventPtr& e) override { Note("selected", e->pointerId); }
    void OnObjectReleased(const PointerEventPtr& e) override { Note("released", e->pointerId); }
    // The old finger comes as its event and the new one as an id. A line such as "changed A to B
    // @B" shows that the routed id has already moved on when this hook runs.
    void OnFingerChanged(const PointerEventPtr& old, int newId) override {
        Note("changed", old->pointerId, " to " + Finger(newId));
    }
    void InitOnActivate() override {
        MultiTouchSupport = multi;
        ++inits;
    }

private:
    void Note(const char* hook, int id, const std::string& extra = "") {
        // The routed id is read while the hook runs, so the trace also pins the order inside the
        // base. A single-finger press gives "selected A @-", with the id not yet set, and a
        // multi-touch press gives "selected A @A".
        trace.push_back(std::string(hook) + " " + Finger(id) + extra + " @" + Finger(_touchingInputID));
    }
};

// A surface with the handler and the traced input, fed with scripted pointer events.
struct Harness {
    explicit Harness(bool multi) : go(engine::GameObject::Create("Surface")) {
        handler = &go.AddComponent<InputEventHandler>();
        input = &go.AddComponent<TraceInput>();
        // Has to be set before the step below, because the first activation happens in that step
        // and reads it.
        input->multi = multi;
        world.Step();  // wake and start: subscribed and activated
    }

    // "A down, B drag, A up, ...": sent straight to the handler as the event system would, with
    // one record per press.
    void Play(const std::string& script) {
        // Words are read in pairs: "A down, B drag" gives "A" with "down,", whose comma is cut
        // off, and then "B" with "drag". The last pair has no comma.
        std::istringstream steps(script);
        std::string finger, what;
        while (steps >> finger >> what) {
            if (what.back() == ',') what.pop_back();
            const int id = finger[0] - 'A';
            // A reference into the map, so a new record stays there for the finger's later steps.
            // A finger seen for the first time has a null entry, and a drag or up without a press,
            // as in "B drag, B up", gets a record of its own.
            std::shared_ptr<PointerEvent>& record = presses[id];
            if (what == "down" || !record) {
                record = std::make_shared<PointerEvent>();
                record->pointerId = id;
            }
            // Words other than down and drag are played as an up.
            if (what == "down")
                handler->OnPointerDown(record);
            else if (what == "drag")
                handler->OnDrag(record);
            else
                handler->OnPointerUp(record);
        }
    }

    // Declared before go because members are initialised in this order, and the world has to exist
    // when the object is created.
    engine::test::TestWorld world;
    engine::GameObject& go;
    InputEventHandler* handler = nullptr;
    TraceInput* input = nullptr;
    // Records stay here after the finger's up, so a test can compare them with LastData by
    // pointer.
    std::map<int, std::shared_ptr<PointerEvent>> presses;
};

// One scripted sequence with its full trace; an empty trace means that no hook may run. The routed
// id left at the end is -1 when no finger drives.
struct RoutingCase {
    const char* name;
    bool multi;
    const char* script;
    std::vector<std::string> expected;
    int routedAfter;
};

TEST(InputRouting, HookTraceForScriptedFingers) {
    // In the three-finger row A, B and C go down in that order. A's up leaves B and C, so B takes
    // over with "changed" and there is no "released" for A. C's drag then counts as "other", B's
    // as "dragged", and the routed id ends at 1.
    const std::vector<RoutingCase> cases = {
        {"single: the first finger drives, the second is ignored",
         false,
         "A down, B down, B drag, A drag, B up, A up",
         {"selected A @-", "dragged A @A", "released A @-"},
         -1},
        {"single: a finger that was never routed calls nothing", false, "B drag, B up", {}, -1},
        {"single: after a release the next finger drives",
         false,
         "A down, A up, B down, B drag",
         {"selected A @-", "released A @-", "selected B @-", "dragged B @B"},
         1},
        {"multi: handover from A to B on A's release",
         true,
         "A down, B down, B drag, A up, B drag, B up",
         {"selected A @A", "other B @A", "changed A to B @B", "dragged B @B", "released B @-"},
         -1},
        {"multi: routing moves to the finger down longest",
         true,
         "A down, B down, C down, A up, C drag, B drag",
         {"selected A @A", "changed A to B @B", "other C @B", "dragged B @B"},
         1},
        {"multi: an unrouted finger lifts without a hook",
         true,
         "A down, B down, B up, A drag, A up",
         {"selected A @A", "dragged A @A", "released A @-"},
         -1},
        {"multi: a finger never pressed here counts as another finger",
         true,
         "A down, C drag",
         {"selected A @A", "other C @A"},
         0},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world, surface and input for every row, so no finger or trace carries over to
        // the next one.
        Harness h(c.multi);
        h.Play(c.script);
        EXPECT_EQ(h.input->trace, c.expected);
        EXPECT_EQ(h.input->TouchingInputID(), c.routedAfter);
    }
}

TEST(InputRouting, EveryEventIsKeptAsLastDataAndTheStaticEventsFollow) {
    Harness h(false);
    int staticDowns = 0, staticUps = 0;
    auto downs =
        InputEventHandler::PointerDownStatic.Subscribe([&](const PointerEventPtr&) { ++staticDowns; });
    auto ups = InputEventHandler::PointerUpStatic.Subscribe([&](const PointerEventPtr&) { ++staticUps; });
    h.Play("A down, B down");
    // Compares the shared pointers, so it must be B's very record and not an equal one.
    EXPECT_EQ(h.input->LastData(), h.presses[1]) << "an ignored finger's event is still kept";
    h.Play("B up, A up");
    // A lifts last, so its record stays the last data although no finger is down any more.
    EXPECT_EQ(h.input->LastData(), h.presses[0]);
    EXPECT_EQ(staticDowns, 2);
    EXPECT_EQ(staticUps, 2);
}

TEST(InputRouting, MissingHandlerIsReportedAndNothingBreaks) {
    engine::test::TestWorld world;
    engine::log::LogCapture capture;
    auto& lonely = engine::GameObject::Create("NoHandler").AddComponent<TraceInput>();
    // The input looks for its handler during this step; not finding one must be logged without
    // stopping the activation.
    world.Step();
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "has no InputEventHandler"));
    EXPECT_EQ(lonely.inits, 1) << "activation still runs the subclass's set-up";
    // Switching off and on again must also work with no handler to unsubscribe from or subscribe
    // to.
    lonely.DeactivateController();
    lonely.ActivateController();
    EXPECT_EQ(lonely.inits, 2);
}

// The same routing on a full-screen surface, through the engine's event system.
class InputSurfaceRouting : public ::testing::Test {
protected:
    // The surface covers the whole default screen, so a simulated finger at any position used
    // below lands on it. TraceInput starts in single-finger mode, and the step activates it before
    // a test begins.
    InputSurfaceRouting() {
        engine::Input::SetMultiTouchEnabled(true);
        engine::GameObject& surface = test::MakeSurface(test::MakeCanvas(), "Surface", {0, 0, 540, 960});
        surface.AddComponent<InputEventHandler>();
        input = &surface.AddComponent<TraceInput>();
        world.Step();
    }

    engine::test::TestWorld world;
    engine::InputSimulator fingers;
    TraceInput* input = nullptr;
};

TEST_F(InputSurfaceRouting, SimulatedDragReachesTheHooks) {
    EXPECT_EQ(input->inits, 1) << "activated at start";
    // Three moves between press and release give three drag records, and six steps leave enough
    // frames for all of them.
    fingers.Drag(0, {100, 100}, {200, 300}, 3);
    world.Step(6);
    EXPECT_EQ(input->trace, (std::vector<std::string>{"selected A @-", "dragged A @A", "dragged A @A",
                                                      "dragged A @A", "released A @-"}));
}

TEST_F(InputSurfaceRouting, DeactivationSilencesTheSurfaceAndActivationForgetsAFingerLiftedMeanwhile) {
    fingers.Press(0, {100, 100});
    world.Step(2);
    input->DeactivateController();
    // The finger moves and lifts while the input is off, so the input gets no up event for it and
    // has to notice at the next activation that finger 0 is gone.
    fingers.Move(0, {150, 100});
    fingers.Release(0);
    world.Step(3);
    EXPECT_EQ(input->trace, (std::vector<std::string>{"selected A @-"})) << "no hook while deactivated";

    input->ActivateController();
    EXPECT_EQ(input->inits, 2) << "every activation runs InitOnActivate";
    // A different finger id makes the new press show up as B, distinct from the forgotten A.
    fingers.Tap({300, 300}, 1);
    world.Step(3);
    EXPECT_EQ(input->trace, (std::vector<std::string>{"selected A @-", "selected B @-", "released B @-"}))
        << "the finger lifted while off must not block the next press";
}

TEST_F(InputSurfaceRouting, AFingerHeldThroughADeactivationGoesOnAsTheRoutedFinger) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi-touch" : "single finger");
        input->multi = multi;
        // The input is already active at this point. Activating it again reruns InitOnActivate,
        // which is what brings this pass's multi into effect.
        input->ActivateController();
        input->trace.clear();
        fingers.Press(0, {100, 100});
        fingers.Press(1, {300, 300});
        world.Step(2);
        input->DeactivateController();
        fingers.Move(0, {150, 100});
        fingers.Release(1);  // lifts while off: dropped at the activation
        world.Step(3);
        input->ActivateController();
        // Finger 0 was held all along and stays routed. The id list holds it in multi-touch mode,
        // and is expected to be empty in single-finger mode.
        EXPECT_EQ(input->TouchingInputID(), 0);
        EXPECT_EQ(input->TouchIDList(), multi ? std::vector<int>{0} : std::vector<int>{});

        fingers.Move(0, {200, 120});
        world.Step(2);
        fingers.Release(0);
        world.Step(2);
        // One drag only: the move to (150, 100) fell into the deactivated time and is not
        // delivered late. There is no second "selected" either, since the press simply goes on.
        EXPECT_EQ(input->trace, (std::vector<std::string>{multi ? "selected A @A" : "selected A @-",
                                                          "dragged A @A", "released A @-"}));
    }
}

TEST(DragInputRelay, ReRaisesOnlyTheRoutedFinger) {
    engine::test::TestWorld world;
    engine::Input::SetMultiTouchEnabled(true);
    engine::GameObject& surface = test::MakeSurface(test::MakeCanvas(), "Surface", {0, 0, 540, 960});
    surface.AddComponent<InputEventHandler>();
    auto& relay = surface.AddComponent<DragInputHandler>();
    std::vector<std::string> seen;
    // The three relayed events share one list, so their order across kinds is checked too.
    relay.PointerDownInput.Subscribe(
        relay, [&](const PointerEventPtr& e) { seen.push_back("down " + Finger(e->pointerId)); });
    relay.DragInput.Subscribe(
        relay, [&](const PointerEventPtr& e) { seen.push_back("drag " + Finger(e->pointerId)); });
    relay.PointerUpInput.Subscribe(
        relay, [&](const PointerEventPtr& e) { seen.push_back("up " + Finger(e->pointerId)); });
    world.Step();
    EXPECT_TRUE(relay.MultiTouchSupport) << "multi-touch unless the scene says otherwise";

    engine::InputSimulator fingers;
    fingers.Press(0, {100, 100});
    fingers.Press(1, {300, 300});
    // Both presses arrive in this step, but only A's is relayed, as A is the routed finger.
    world.Step();
    fingers.Move(1, {320, 300});  // another finger: nothing
    world.Step();
    fingers.Release(0);  // routing moves to B: nothing
    world.Step();
    fingers.Move(1, {340, 300});
    world.Step();
    fingers.Release(1);
    world.Step();
    // A goes down and B comes up: the handover raises neither an up for A nor a down for B, so a
    // listener sees one continuous press whose finger id changes.
    EXPECT_EQ(seen, (std::vector<std::string>{"down A", "drag B", "up B"}));
}

}  // namespace
}  // namespace game
