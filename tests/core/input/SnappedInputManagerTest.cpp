// Finger-following surfaces: the first surface a finger presses or enters follows it, also after
// the finger has left it, and releases it on the frame after the finger lifted; a second surface
// ignores that finger until then.

#include "core/input/SnappedInputManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "tests/core/input/InputSurface.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Runs two SnappedInputManager surfaces side by side under one simulated finger and checks the
// exact order of their events. Watch writes the events of both into one log, so the order between
// the surfaces is visible too. The surfaces share the static TouchIdList, which must be empty
// again once no finger is down.
struct SurfaceLog {
    std::vector<std::string> events;
};

// The log is captured by reference and has to exist for as long as the surfaces raise events; the
// name and the formatter are copied because the handlers outlive this call. Coordinates are cut to
// whole pixels.
void Watch(SnappedInputManager& surface, const std::string& name, SurfaceLog& log) {
    auto v = [](engine::Vector3 p) {
        return "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
    };
    surface.ObjectSelected.Subscribe(surface, [&log, name](const PointerEventPtr& e) {
        log.events.push_back(name + " selected " + std::to_string(e->pointerId));
    });
    surface.SnapAndDrag.Subscribe(
        surface, [&log, name, v](engine::Vector3 p) { log.events.push_back(name + " snap " + v(p)); });
    surface.ObjectReleased.Subscribe(
        surface, [&log, name, v](engine::Vector3 p) { log.events.push_back(name + " released " + v(p)); });
    surface.PointerExit.Subscribe(
        surface, [&log, name, v](engine::Vector3 p) { log.events.push_back(name + " exit " + v(p)); });
}

TEST(SnappedInput, OneFingerIsFollowedByTheFirstSurfaceOnly) {
    engine::test::TestWorld world;
    engine::GameObject& canvas = test::MakeCanvas();
    // The halves meet at x = 270, so a finger at x = 100 is on the left surface and one at x = 400
    // on the right.
    auto& left = test::MakeSurface(canvas, "Left", {0, 0, 270, 960}).AddComponent<SnappedInputManager>();
    auto& right = test::MakeSurface(canvas, "Right", {270, 0, 270, 960}).AddComponent<SnappedInputManager>();
    SurfaceLog log;
    Watch(left, "L", log);
    Watch(right, "R", log);
    world.Step();

    engine::InputSimulator finger;
    finger.Press(0, {100, 100});
    world.Step();
    EXPECT_EQ(log.events, (std::vector<std::string>{"L selected 0", "L snap (100,100)"}))
        << "a press enters and goes down: one selection";
    log.events.clear();

    finger.Move(0, {400, 100});  // slides onto the right surface
    world.Step();
    EXPECT_EQ(log.events, (std::vector<std::string>{"L exit (400,100)", "L snap (400,100)"}))
        << "the right surface ignores a finger the left one follows";
    EXPECT_FALSE(right.ThisSnaps);
    log.events.clear();

    finger.Release(0);
    // Two steps, since the follower lets go a frame after the lift; the first alone would end the
    // log at the snap.
    world.Step();
    world.Step();
    EXPECT_EQ(log.events, (std::vector<std::string>{"L exit (400,100)", "R exit (400,100)",
                                                    "L snap (400,100)", "L released (400,100)"}))
        << "the up goes to the pressed surface, the exit to the one under the finger; the release comes on "
           "the "
           "first frame the finger is gone";
    EXPECT_FALSE(left.ThisSnaps);
    EXPECT_TRUE(SnappedInputManager::TouchIdList->empty());
    log.events.clear();

    // The same finger id pressed on the right half is now taken by the right surface, which shows
    // that the left one gave it up.
    finger.Press(0, {400, 500});
    world.Step();
    EXPECT_EQ(log.events, (std::vector<std::string>{"R selected 0", "R snap (400,500)"}));
}

TEST(SnappedInput, NoTouchOnScreenClearsTheSharedList) {
    engine::test::TestWorld world;
    // Ids 3 and 4 belong to no finger on the screen, so the surface has to drop them by itself,
    // without an up event.
    SnappedInputManager::TouchIdList.Mutable() = {3, 4};
    engine::GameObject::Create("Surface").AddComponent<SnappedInputManager>();
    world.Step(2);
    EXPECT_TRUE(SnappedInputManager::TouchIdList->empty());
}

}  // namespace
}  // namespace game
