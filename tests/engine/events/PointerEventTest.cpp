// Pointer events from simulated fingers: what is hit (UI before 3D, sort and sibling order, raycast
// targets, groups, disabled canvases), who receives (the pressed target, bubbling, enabled
// handlers only), the persistent live record, enter while down, multi-touch off, and replay.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScriptReader.h"
#include "engine/input/InputScriptWriter.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/events/PointerTestScene.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Drops enter and exit lines, for tests about presses.
Lines PressesOnly(const Lines& lines) {
    // Works on a copy and keeps the order of the remaining lines, so callers can still compare the
    // sequence.
    Lines out;
    for (const std::string& l : lines)
        if (l.find(":enter") == std::string::npos && l.find(":exit") == std::string::npos) out.push_back(l);
    return out;
}

TEST(PointerEvents, UiInFrontBlocksTheColliderBehindIt) {
    // One value per reason why the image may or may not take the tap; the switch below applies
    // just that change to an otherwise equal scene.
    enum class Setup {
        Plain,
        Transparent,
        NotRaycastTarget,
        GroupNotBlocking,
        CanvasDisabled,
        ImageDisabled
    };
    struct Case {
        const char* name;
        Setup setup;
        bool uiTakesIt;
    };
    const Case cases[] = {
        {"an image over the box takes the tap", Setup::Plain, true},
        {"a fully transparent image still blocks", Setup::Transparent, true},
        {"an image that is no raycast target lets it through", Setup::NotRaycastTarget, false},
        {"a canvas group that blocks no raycasts lets it through", Setup::GroupNotBlocking, false},
        {"a disabled canvas lets it through", Setup::CanvasDisabled, false},
        {"a disabled image lets it through", Setup::ImageDisabled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        auto log = std::make_shared<EventLog>();
        BoxScene scene = MakeCameraAndBox();
        // Both the box and the image are recorded, so an event that reaches the wrong one appears
        // in the log and breaks the comparison.
        Record(*scene.box, log);
        GameObject& canvas = MakeOverlayCanvas();
        // Covers x 170 to 370 and y 380 to 580, with the tap point (270, 480) at its centre and
        // the box behind that same point.
        GameObject& blocker = MakeElement(canvas.transform(), "Blocker", {170, 380, 200, 200});
        Record(blocker, log);
        Image& image = *blocker.GetComponent<Image>();
        switch (c.setup) {
            case Setup::Plain:
                break;
            case Setup::Transparent:
                // Alpha plays no part in hit testing: an invisible image still blocks. Only the
                // raycast settings and the enabled flags below let a touch pass.
                image.SetColor(Color::clear);
                break;
            case Setup::NotRaycastTarget:
                image.SetRaycastTarget(false);
                break;
            case Setup::GroupNotBlocking:
                // Set on the canvas and not on the image, so it also checks that the group applies
                // to its descendants.
                canvas.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                break;
            case Setup::CanvasDisabled:
                canvas.GetComponent<Canvas>()->SetEnabled(false);
                break;
            case Setup::ImageDisabled:
                image.SetEnabled(false);
                break;
        }
        InputSimulator sim;
        sim.Tap({270, 480});
        tw.Step(2);
        const std::string target = c.uiTakesIt ? "Blocker" : "Box";
        // The full list is compared, enter and exit included: a tap enters before the down and
        // exits after the click, and the other target must receive nothing.
        EXPECT_EQ(log->Take(), (Lines{target + ":enter", target + ":down", target + ":up", target + ":click",
                                      target + ":exit"}));
    }
}

TEST(PointerEvents, FrontmostGraphicFollowsSortOrderSiblingOrderAndNesting) {
    enum class Setup {
        Siblings,
        FirstMadeFirstSibling,
        ChildOverParent,
        HigherSortOrder,
        LowerSortOrder,
        SameSortOrder,
        OverlayOverCameraCanvas
    };
    struct Case {
        const char* name;
        Setup setup;
        const char* winner;
    };
    const Case cases[] = {
        {"the later sibling is in front", Setup::Siblings, "B"},
        {"moving a sibling last brings it to the front", Setup::FirstMadeFirstSibling, "A"},
        {"a child is in front of its parent", Setup::ChildOverParent, "B"},
        {"the canvas with the higher sort order is in front", Setup::HigherSortOrder, "B"},
        {"a lower sort order is behind", Setup::LowerSortOrder, "A"},
        {"with equal sort orders the canvas made later is in front", Setup::SameSortOrder, "B"},
        {"an overlay is in front of a camera canvas of any order", Setup::OverlayOverCameraCanvas, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        auto log = std::make_shared<EventLog>();
        // Elements fill the same area, so the tap point lies on both and only their ordering
        // decides the winner.
        const Rect full{0, 0, 540, 960};
        GameObject& first = MakeOverlayCanvas("First");
        switch (c.setup) {
            case Setup::Siblings:
                MakeElement(first.transform(), "A", full);
                MakeElement(first.transform(), "B", full);
                break;
            case Setup::FirstMadeFirstSibling:
                MakeElement(first.transform(), "A", full);
                MakeElement(first.transform(), "B", full);
                // A was made first and would lie behind B; moving it last reverses that, so
                // sibling order counts and not creation order.
                first.transform().GetChild(0)->SetAsLastSibling();
                break;
            case Setup::ChildOverParent:
                MakeElement(MakeElement(first.transform(), "A", full).transform(), "B", full);
                break;
            case Setup::HigherSortOrder:
            case Setup::LowerSortOrder:
            case Setup::SameSortOrder: {
                // Relative to the first canvas, which keeps its default order: 1 is in front of
                // it, -1 behind, and 0 ties with it, so that creation order decides.
                const int order = c.setup == Setup::HigherSortOrder  ? 1
                                  : c.setup == Setup::LowerSortOrder ? -1
                                                                     : 0;
                MakeElement(first.transform(), "A", full);
                MakeElement(MakeOverlayCanvas("Second", order).transform(), "B", full);
                break;
            }
            case Setup::OverlayOverCameraCanvas: {
                MakeElement(first.transform(), "A", full);
                GameObject& cameraObject = GameObject::Create("Camera");
                Camera& camera = cameraObject.AddComponent<Camera>();
                // Order 100 would win between two overlays. Here it must lose, because the render
                // mode is compared before the sort order.
                GameObject& second = MakeOverlayCanvas("Second", 100);
                Canvas& canvas = *second.GetComponent<Canvas>();
                canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
                canvas.SetWorldCamera(&camera);
                MakeElement(second.transform(), "B", full);
                break;
            }
        }
        // The handlers are attached after the switch because the setups place A and B under
        // different canvases. A plain name finds direct children of a canvas only.
        for (const char* name : {"A", "B"})
            for (Canvas* canvas : Canvas::RootCanvasesFrontToBack())
                if (Transform* t = canvas->transform().Find(name)) Record(t->gameObject(), log);
        // In this setup B is a child of A, so the loop above misses it and the path is needed.
        if (c.setup == Setup::ChildOverParent) Record(first.transform().Find("A/B")->gameObject(), log);

        InputSimulator sim;
        sim.Tap({270, 480});
        tw.Step(2);
        // Hover lines are left out: a parent can also receive enter and exit for its child, which
        // says nothing about who is in front.
        EXPECT_EQ(PressesOnly(log->Take()),
                  (Lines{std::string(c.winner) + ":down", std::string(c.winner) + ":up",
                         std::string(c.winner) + ":click"}));
    }
}

TEST(PointerEvents, EventsBubbleToTheNearestEnabledHandler) {
    // The hit object stays the same in these rows; only which handlers are enabled changes, and
    // with it who receives the press.
    struct Case {
        const char* name;
        bool buttonHandlerEnabled;
        bool panelHandlerEnabled;
        Lines expected;
    };
    const Case cases[] = {
        {"the hit object's own handler", true, true, {"Button:down", "Button:up", "Button:click"}},
        {"a disabled handler is passed over to the parent",
         false,
         true,
         {"Panel:down", "Panel:up", "Panel:click"}},
        {"nobody enabled: nobody receives", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        auto log = std::make_shared<EventLog>();
        GameObject& canvas = MakeOverlayCanvas();
        GameObject& panel = MakeElement(canvas.transform(), "Panel", {100, 100, 300, 300}, false);
        GameObject& button = MakeElement(panel.transform(), "Button", {50, 50, 100, 100});
        Record(panel, log).SetEnabled(c.panelHandlerEnabled);
        Record(button, log).SetEnabled(c.buttonHandlerEnabled);
        InputSimulator sim;
        // The button starts at (150, 150) on screen, the panel's corner plus its own offset, so
        // (200, 200) is its centre.
        sim.Tap({200, 200});
        tw.Step(2);
        // The receiver gets the whole press: down, up and click come from one handler and are not
        // split between button and panel.
        EXPECT_EQ(PressesOnly(log->Take()), c.expected);
    }
}

TEST(PointerEvents, DragAndUpReachThePressedTargetAfterTheFingerLeftIt) {
    TestWorld tw;
    auto log = std::make_shared<EventLog>();
    GameObject& canvas = MakeOverlayCanvas();
    Record(MakeElement(canvas.transform(), "A", {0, 400, 200, 200}), log);
    Record(MakeElement(canvas.transform(), "B", {300, 400, 200, 200}), log);
    InputSimulator sim;

    sim.Press(0, {100, 480});
    tw.Step();
    EXPECT_EQ(log->Take(), (Lines{"A:enter", "A:down"}));
    sim.Move(0, {150, 480});
    tw.Step();
    // The first move after the press starts the drag and also delivers its first drag event in the
    // same frame.
    EXPECT_EQ(log->Take(), (Lines{"A:beginDrag", "A:drag"}));
    sim.Move(0, {400, 480});  // onto B
    tw.Step();
    // Hover follows the finger while the drag stays with the pressed target. The hover changes
    // arrive before the drag, first the exit and then the enter.
    EXPECT_EQ(log->Take(), (Lines{"A:exit", "B:enter", "A:drag"}));
    sim.Move(0, {520, 900});  // onto nothing
    tw.Step();
    EXPECT_EQ(log->Take(), (Lines{"B:exit", "A:drag"}));
    sim.Release(0);
    tw.Step();
    // The finger is over nothing at this point, so the release brings no exit line either.
    EXPECT_EQ(log->Take(), (Lines{"A:up", "A:endDrag"}));  // no click: it came up elsewhere

    // The same on a 3D collider: the box keeps its press while the finger is off it.
    BoxScene scene = MakeCameraAndBox();
    Record(*scene.box, log);
    // x = 270 runs through the gap between A, which ends at 200, and B, which starts at 300, so
    // the canvas does not catch the finger.
    sim.Drag(0, {270, 600}, {270, 930}, 2);  // from the box (no UI there) up to empty space
    tw.Step(4);
    // Two moves give two drag lines. The last one comes with the finger already off the box, and
    // the box still receives the up and the end of the drag.
    EXPECT_EQ(PressesOnly(log->Take()),
              (Lines{"Box:down", "Box:beginDrag", "Box:drag", "Box:drag", "Box:up", "Box:endDrag"}));
}

TEST(PointerEvents, OneRecordServesAWholePressAndItsDeltaIsZeroOnAStillFrame) {
    TestWorld tw;
    auto log = std::make_shared<EventLog>();
    GameObject& canvas = MakeOverlayCanvas();
    Record(MakeElement(canvas.transform(), "Surface", {0, 0, 540, 960}), log);
    InputSimulator sim;

    sim.Press(0, {100, 100});
    tw.Step();
    ASSERT_EQ(log->records.size(), 2u);  // enter, down
    // Held across the frames below to show that the record is live: later input changes the values
    // seen through this pointer.
    const PointerEventPtr kept = log->records.back();
    EXPECT_EQ(kept->delta, Vector2::zero);

    sim.Move(0, {110, 100});
    tw.Step();
    // The delta belongs to the current frame: 110 - 100 = 10 in x.
    EXPECT_EQ(kept->delta, Vector2(10, 0));

    tw.Step();  // the finger holds still: no drag, and the kept record reads 0
    EXPECT_EQ(log->Take(), (Lines{"Surface:enter", "Surface:down", "Surface:beginDrag", "Surface:drag"}));
    EXPECT_EQ(kept->delta, Vector2::zero);
    // Only the delta falls back to zero on a still frame; the position stays at the last point
    // reached.
    EXPECT_EQ(kept->position, Vector2(110, 100));

    sim.Move(0, {130, 105});
    sim.Release(0);
    tw.Step(2);
    EXPECT_EQ(kept->position, Vector2(130, 105));
    // The press position keeps the point of the first contact while the position moves on to (130,
    // 105).
    EXPECT_EQ(kept->pressPosition, Vector2(100, 100));
    EXPECT_EQ(kept->pointerId, 0);
    // Compares the pointers themselves: the events of this press must share one record and not
    // carry equal copies.
    for (const PointerEventPtr& r : log->records) EXPECT_EQ(r, kept);

    // The next press of the same finger gets a record of its own.
    sim.Tap({50, 50});
    tw.Step(2);
    EXPECT_NE(log->records.back(), kept);
    // The new record starts from its own press point and takes nothing over from the earlier
    // press.
    EXPECT_EQ(log->records.back()->pressPosition, Vector2(50, 50));
}

TEST(PointerEvents, WithMultiTouchOffASecondFingerIsIgnored) {
    for (const bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        TestWorld tw;
        // Set explicitly in both rounds, so neither depends on the default or on what an earlier
        // test left behind.
        Input::SetMultiTouchEnabled(multiTouch);
        auto log = std::make_shared<EventLog>();
        GameObject& canvas = MakeOverlayCanvas();
        Record(MakeElement(canvas.transform(), "A", {0, 400, 200, 200}), log);
        Record(MakeElement(canvas.transform(), "B", {300, 400, 200, 200}), log);
        InputSimulator sim;
        sim.Press(0, {100, 480});
        tw.Step();
        // Finger 1 comes down on B while finger 0 is still held on A, which is the situation the
        // setting decides.
        sim.Press(1, {400, 480});
        tw.Step();
        // A short move inside B. The finger lifts over the element it pressed, so with multi-touch
        // on B receives a click as well as the drag events.
        sim.Move(1, {420, 480});
        sim.Release(1);
        sim.Release(0);
        tw.Step(3);
        Lines fromB;
        // Lines from both fingers share one log, so B's are picked out by prefix and keep their
        // order.
        for (std::size_t i = 0; i < log->lines.size(); ++i)
            if (log->lines[i].starts_with("B:")) fromB.push_back(log->lines[i]);
        if (multiTouch) {
            EXPECT_EQ(fromB, (Lines{"B:enter", "B:down", "B:beginDrag", "B:drag", "B:up", "B:click",
                                    "B:endDrag", "B:exit"}));
        } else {
            EXPECT_TRUE(fromB.empty());
        }
        // The first two lines are A:enter and A:down, written before the second finger arrives, so
        // the first finger works the same in both modes.
        EXPECT_EQ(PressesOnly(Lines(log->lines.begin(), log->lines.begin() + 2)), (Lines{"A:down"}));
    }
}

TEST(PointerEvents, EnterAndExitFireWhileAFingerAlreadyDownSlidesOverTargets) {
    TestWorld tw;
    auto log = std::make_shared<EventLog>();
    BoxScene scene = MakeCameraAndBox();
    Record(*scene.box, log);
    GameObject& canvas = MakeOverlayCanvas();
    // The group and its target cover the same area, x 0 to 200 and y 700 to 900, so the finger
    // enters and leaves both in a single move.
    GameObject& group = MakeElement(canvas.transform(), "Group", {0, 700, 200, 200}, false);
    Record(group, log);
    Record(MakeElement(group.transform(), "Target", {0, 0, 200, 200}), log);
    InputSimulator sim;

    sim.Press(0, {400, 900});  // on nothing
    tw.Step();
    sim.Move(0, {100, 800});  // onto the target inside the group
    tw.Step();
    // The innermost object is told first and then its ancestor. No drag lines appear, because the
    // press did not start on a handler.
    EXPECT_EQ(log->Take(), (Lines{"Target:enter", "Group:enter"}));
    sim.Move(0, {300, 800});  // off both
    tw.Step();
    EXPECT_EQ(log->Take(), (Lines{"Target:exit", "Group:exit"}));
    sim.Move(0, {270, 480});  // onto the box
    tw.Step();
    // Colliders get hover events from a held finger in the same way as UI elements do.
    EXPECT_EQ(log->Take(), (Lines{"Box:enter"}));
    sim.Release(0);
    tw.Step();
    // Lifting the finger ends the hover, so the box still gets its exit.
    EXPECT_EQ(log->Take(), (Lines{"Box:exit"}));  // no down, so no up and no click
}

// The same scene, played live while recording and then replayed from the file in a new world.
std::vector<std::string> PlayScene(const std::filesystem::path& script, bool record) {
    // Each call builds its own world and log, so the two runs can agree only through the script
    // file.
    TestWorld tw;
    auto log = std::make_shared<EventLog>();
    BoxScene scene = MakeCameraAndBox();
    Record(*scene.box, log);
    GameObject& canvas = MakeOverlayCanvas();
    Record(MakeElement(canvas.transform(), "Button", {0, 0, 200, 100}), log);
    // Declared outside the branch so that it lives through the steps below. Locals are destroyed
    // in reverse order, so it goes before the world it records from, and it is gone by the time
    // the second run loads the file.
    std::unique_ptr<InputScriptWriter> writer;
    if (record) {
        writer = std::make_unique<InputScriptWriter>(InputSystem::Current(), script);
        // The simulator leaves scope before the first step: its gestures are already queued with
        // the input system by then, and the steps play them.
        InputSimulator sim;
        sim.Drag(0, {100, 50}, {270, 480}, 6);
        sim.Tap({270, 480}, 1);
        // Three fingers overlap here, and the repeated point (300, 500) puts a pause in the path,
        // so the replay has to reproduce a resting finger too.
        sim.DragPath(2, {{260, 470}, {300, 500}, {300, 500}, {10, 10}}, 5);
    } else {
        InputScriptReader reader;
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and this function
        // has to return one.
        EXPECT_TRUE(reader.Load(script));
        reader.FeedTo(InputSystem::Current());
    }
    // Both runs advance by the same number of frames, otherwise one log could end earlier than the
    // other.
    tw.Step(12);
    return log->detailed;
}

TEST(PointerEvents, AReplayedScriptGivesTheSameEventsAsTheLivePlay) {
    // The script outlives the first world (and its data directory), so it lives in a directory
    // of the test's own.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cg-pointer-replay-" + std::to_string(::getpid()));
    // The process id in the name keeps test processes running at the same time out of each other's
    // script.
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / "play.jsonl";
    const std::vector<std::string> live = PlayScene(script, true);
    const std::vector<std::string> replayed = PlayScene(script, false);
    // Removed before the checks; the comparison needs only the two logs in memory.
    std::filesystem::remove_all(dir);
    // Without this, two empty logs would count as a faithful replay.
    EXPECT_GT(live.size(), 20u);
    EXPECT_EQ(replayed, live);
}

}  // namespace
}  // namespace engine::test
