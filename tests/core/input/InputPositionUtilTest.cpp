// Screen point to a horizontal plane: the hit for cameras looking down, and a finite point on the
// plane, under the camera, for rays that never reach it.

#include "core/input/InputPositionUtil.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Sends the centre of the screen through a camera in several poses and compares the point returned
// on a horizontal plane with one worked out by hand. A single camera object serves the whole
// table, so a row sets both position and angles before the call. The Vector3 overload then has to
// give exactly the Vector2 result.
struct PlaneCase {
    const char* name;
    engine::Vector3 cameraPosition;
    engine::Vector3 cameraEuler;
    float planeY;
    engine::Vector3 expected;
};

TEST(ScreenToWorldPosition, CentreOfTheScreenOntoAHorizontalPlane) {
    // A positive x angle pitches the camera down. At height 10 and 45 degrees the centre ray drops
    // 10 while it advances 10 along +z, which gives (0, 0, 10).
    const std::vector<PlaneCase> cases = {
        {"straight down from 10 above", {0, 10, 0}, {90, 0, 0}, 0, {0, 0, 0}},
        {"straight down onto a raised plane", {2, 10, -3}, {90, 0, 0}, 4, {2, 4, -3}},
        {"45 degrees down along +z", {0, 10, 0}, {45, 0, 0}, 0, {0, 0, 10}},
        {"looking up from above: no hit, under the camera", {1, 10, 2}, {-30, 0, 0}, 0, {1, 0, 2}},
        {"looking level: no hit", {1, 10, 2}, {0, 0, 0}, 0, {1, 0, 2}},
        {"looking down from below the plane: no hit", {1, -5, 2}, {90, 0, 0}, 0, {1, 0, 2}},
    };
    engine::test::TestWorld world;
    engine::GameObject& go = engine::GameObject::Create("Camera");
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    const engine::Vector2 centre(engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f);
    for (const PlaneCase& c : cases) {
        SCOPED_TRACE(c.name);
        go.transform().SetPosition(c.cameraPosition);
        go.transform().SetEulerAngles(c.cameraEuler);
        const engine::Vector3 hit = InputPositionUtil::ScreenToWorldPosition(centre, camera, c.planeY);
        EXPECT_NEAR(hit.x, c.expected.x, 1e-3f);
        // The height is compared exactly because the result must carry planeY itself, while x and
        // z may pick up rounding from the angles.
        EXPECT_EQ(hit.y, c.expected.y);
        EXPECT_NEAR(hit.z, c.expected.z, 1e-3f);
        const engine::Vector3 same = InputPositionUtil::ScreenToWorldPosition(
            engine::Vector3(centre.x, centre.y, 0), camera, c.planeY);
        EXPECT_EQ(same, hit) << "both overloads agree";
    }
}

}  // namespace
}  // namespace game
