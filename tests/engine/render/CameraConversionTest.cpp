/*
 * Checks that a camera's conversions between world, viewport and screen space agree with one
 * another, with the drawing matrices and with positions worked out by hand. A table of setups
 * feeds a parameterised round trip that carries viewport points to world and screen space and
 * back, while a fixture with a default camera covers fixed pixels, rays, pixel rects and refused
 * settings. The size of a view comes from the global Screen or from a target texture, so the tests
 * hold a TestWorld before they create a camera or change the resolution.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// `orthographic` decides how `fovOrSize` is read: a vertical field of view in degrees when false,
// half the height of the view in world units when true.
struct CameraCase {
    std::string name;
    bool orthographic;
    float fovOrSize;
    int width, height;  // screen, or the target texture when `target`
    bool target;
    Rect rect;
    Vector3 position;
    Vector3 euler;
};

// Leaves the global Screen alone when the case renders into a texture, since the camera then takes
// its size from that texture.
Camera& MakeCamera(const CameraCase& c) {
    GameObject& go = GameObject::Create(c.name);
    go.transform().SetPosition(c.position);
    go.transform().SetEulerAngles(c.euler);
    Camera& cam = go.AddComponent<Camera>();
    cam.SetOrthographic(c.orthographic);
    if (c.orthographic)
        cam.SetOrthographicSize(c.fovOrSize);
    else
        cam.SetFieldOfView(c.fovOrSize);
    cam.SetRect(c.rect);
    if (c.target)
        cam.SetTargetTexture(std::make_shared<RenderTexture>(c.width, c.height, 16));
    else
        Screen::SetResolution(c.width, c.height, true);
    return cam;
}

// Tolerance scaled to the magnitudes compared (float conversions through a rotation and a
// projection keep about six significant digits); `span` is the size of the space, e.g. the
// target's pixels for screen points, so a point near 0 is not held to a tighter bound.
void ExpectClose(Vector3 actual, Vector3 expected, float span = 0.0f) {
    // With the expected pixel (270, 480, 10) and a span of 960 the bound is 2e-5 * 961, about
    // 0.019. The viewport point (0.5, 0.5, 10) without a span gets 2e-5 * 11 = 0.00022.
    const float scale =
        1.0f + std::max({std::abs(expected.x), std::abs(expected.y), std::abs(expected.z), span});
    ExpectNear(actual, expected, 2e-5f * scale);
}

// Rects are x, y, width and height as fractions of the target. The last one reaches 1.5 on both
// axes, so it also covers a rect that is clipped to the target.
const CameraCase kCases[] = {
    {"perspective portrait", false, 60, 540, 960, false, {0, 0, 1, 1}, {0, 0, 0}, {0, 0, 0}},
    {"perspective landscape turned", false, 35, 1920, 1080, false, {0, 0, 1, 1}, {3, 8, -12}, {25, 140, 10}},
    {"perspective wide viewport rect",
     false,
     90,
     1125,
     2436,
     false,
     {0.25f, 0.5f, 0.5f, 0.5f},
     {-2, 1, 4},
     {-10, 300, 0}},
    {"perspective into texture", false, 50, 256, 128, true, {0, 0, 1, 1}, {0, 10, 0}, {90, 0, 0}},
    {"orthographic portrait", true, 5, 540, 960, false, {0, 0, 1, 1}, {0, 0, -10}, {0, 0, 0}},
    {"orthographic tilted rect",
     true,
     12.5f,
     2048,
     1536,
     false,
     {0.1f, 0, 0.8f, 0.6f},
     {5, 20, 5},
     {60, 45, 5}},
    {"orthographic rect past the edge", true, 3, 800, 600, false, {0.5f, 0.5f, 1, 1}, {0, 0, 0}, {0, 180, 0}},
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraRoundTrip, ViewportScreenAndWorldConvertBothWaysOnAndOffScreen) {
    TestWorld tw;
    const Camera& cam = MakeCamera(GetParam());
    const Matrix4x4 viewProjection = cam.ProjectionMatrix() * cam.WorldToCameraMatrix();
    // An x or y outside 0..1 is off screen, a z of 0.05 lies before the near plane and -6 behind
    // the camera. The conversions must invert there too, so clamping to the visible range would
    // fail.
    const Vector3 viewports[] = {{0.5f, 0.5f, 10},  {0, 0, 0.3f},     {1, 1, 1000},   {0.25f, 0.8f, 3},
                                 {-0.5f, 0.5f, 20}, {1.7f, -2.0f, 5}, {-3, 4, 0.05f}, {0.5f, 0.5f, -6}};
    for (const Vector3& v : viewports) {
        SCOPED_TRACE(::testing::Message() << "viewport (" << v.x << ", " << v.y << ", " << v.z << ")");
        const Vector3 world = cam.ViewportToWorldPoint(v);
        ExpectClose(cam.WorldToViewportPoint(world), v);

        const Vector3 screen = cam.ViewportToScreenPoint(v);
        const float pixels = std::max(cam.TargetSize().x, cam.TargetSize().y);
        ExpectClose(cam.ScreenToViewportPoint(screen), v);
        ExpectClose(cam.WorldToScreenPoint(world), screen, pixels);
        ExpectClose(cam.ScreenToWorldPoint(screen), world);

        // The depth is the distance from the camera's plane.
        EXPECT_NEAR(Vector3::Dot(world - cam.transform().Position(), cam.transform().Forward()), v.z,
                    2e-5f * (1 + std::abs(v.z)));

        // The matrices the backend draws with put the point at the same place.
        if (v.z > 0) {
            // Dividing by w gives -1..1 across the view, and (n + 1) * 0.5 turns that into 0..1:
            // -0.5 becomes 0.25.
            const Vector4 clip = viewProjection * Vector4(world, 1.0f);
            const Vector2 fromMatrices((clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f);
            ExpectNear(fromMatrices, {v.x, v.y}, 1e-4f * (1 + std::abs(v.x) + std::abs(v.y)));
        }

        // The ray through the point starts on the near plane and passes through it.
        const Ray ray = cam.ViewportPointToRay(v);
        EXPECT_NEAR(Vector3::Dot(ray.origin - cam.transform().Position(), cam.transform().Forward()),
                    cam.NearClipPlane(), 1e-4f);
        // A point on the near plane, such as z = 0.3, coincides with the ray's origin and leaves
        // no direction to compare. Points at 0.05 or -6 lie behind the origin, where the dot
        // product below would be negative.
        if (v.z > cam.NearClipPlane()) {
            const Vector3 along = world - ray.origin;
            // The cross product of unit vectors is zero for opposite directions as well as equal
            // ones, so the positive dot product is needed to rule out a reversed ray.
            ExpectNear(Vector3::Cross(along.Normalized(), ray.direction), Vector3::zero, 1e-4f);
            EXPECT_GT(Vector3::Dot(along, ray.direction), 0.0f);
        }
        const Ray screenRay = cam.ScreenPointToRay(screen);
        ExpectClose(screenRay.origin, ray.origin);
        ExpectNear(screenRay.direction, ray.direction, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraRoundTrip, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names, so "perspective
    // portrait" becomes "perspective_portrait". Case names must stay distinct after the
    // replacement.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

struct KnownPointFixture : ::testing::Test {
    // Members are initialised in declaration order, so the world has to stand above the camera
    // that is created in it.
    TestWorld tw;
    Camera& cam = GameObject::Create("Main Camera").AddComponent<Camera>();
    const float tanHalf = std::tan(30.0f * Mathf::Deg2Rad);  // the default 60-degree field of view
};

TEST_F(KnownPointFixture, PerspectiveMapsTheCentreAndTheFrustumEdges) {
    // Default screen: 540 x 960 portrait.
    ASSERT_FLOAT_EQ(cam.Aspect(), 540.0f / 960.0f);
    ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {270, 480, 10}, 1e-3f);
    // Half the visible height at depth 10 is 10 * 0.577 = 5.77, and the aspect of 0.5625 makes the
    // half width about 3.25. Twice that to the left lands at 270 - 540 = -270.
    const float halfWidth = 10 * tanHalf * cam.Aspect();
    ExpectNear(cam.WorldToScreenPoint({-halfWidth, 0, 10}), {0, 480, 10}, 1e-3f);
    ExpectNear(cam.WorldToScreenPoint({halfWidth, 10 * tanHalf, 10}), {540, 960, 10}, 1e-3f);
    ExpectNear(cam.WorldToScreenPoint({-2 * halfWidth, 0, 10}), {-270, 480, 10}, 1e-3f);  // off screen

    // Left-handed, looking along +z: world +x is screen right, +y is up.
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 270);
    EXPECT_GT(cam.WorldToScreenPoint({0, 1, 10}).y, 480);

    // Turned 90 degrees about y the camera looks along +x, with -z to its right.
    cam.transform().SetEulerAngles({0, 90, 0});
    ExpectNear(cam.WorldToScreenPoint({10, 0, 0}), {270, 480, 10}, 1e-3f);
    EXPECT_GT(cam.WorldToScreenPoint({10, 0, -1}).x, 270);
}

TEST_F(KnownPointFixture, RaysStartOnTheNearPlaneAndSpreadWithTheFieldOfView) {
    Ray centre = cam.ScreenPointToRay(Vector2(270, 480));
    ExpectNear(centre.origin, {0, 0, 0.3f});
    ExpectNear(centre.direction, Vector3::forward);

    const Ray corner = cam.ScreenPointToRay(Vector2(0, 0));
    // Pixel (0, 0) is the bottom left corner, hence the negative x and y.
    ExpectNear(corner.direction, Vector3(-tanHalf * cam.Aspect(), -tanHalf, 1).Normalized());

    cam.SetOrthographic(true);
    cam.SetOrthographicSize(5);
    const Ray flat = cam.ScreenPointToRay(Vector2(540, 960));
    ExpectNear(flat.direction, Vector3::forward);
    // Orthographic rays are parallel and differ in origin: the top right pixel starts 5 up and 5 *
    // 0.5625 = 2.8125 to the right.
    ExpectNear(flat.origin, {5 * cam.Aspect(), 5, 0.3f});

    // Screen to world at the near and far planes lies on the same ray.
    cam.SetOrthographic(false);
    const Vector3 nearPoint = cam.ScreenToWorldPoint({100, 700, cam.NearClipPlane()});
    const Vector3 farPoint = cam.ScreenToWorldPoint({100, 700, cam.FarClipPlane()});
    ExpectNear((farPoint - nearPoint).Normalized(), cam.ScreenPointToRay(Vector2(100, 700)).direction, 1e-5f);
}

TEST_F(KnownPointFixture, ThePixelRectFollowsTheViewportRectScreenAndTarget) {
    cam.SetRect({0.25f, 0.5f, 0.5f, 0.5f});
    Screen::SetResolution(800, 600, false);
    // x = 0.25 * 800, y = 0.5 * 600, width = 0.5 * 800, height = 0.5 * 600. The rect was set
    // before the resolution, so its pixels must be derived from the current screen.
    EXPECT_EQ(cam.PixelRect(), Rect(200, 300, 400, 300));
    EXPECT_FLOAT_EQ(cam.Aspect(), 400.0f / 300.0f);
    ExpectNear(cam.WorldToScreenPoint({0, 0, 4}), {400, 450, 4}, 1e-3f);
    ExpectNear(cam.ScreenToViewportPoint({200, 300, 1}), {0, 0, 1});

    cam.SetRect({0.5f, -0.5f, 1, 1});  // clipped to the target
    // Unclipped this would span x 400..1200 and y -300..300; the part within 800 x 600 is 400 x
    // 300.
    EXPECT_EQ(cam.PixelRect(), Rect(400, 0, 400, 300));

    cam.SetTargetTexture(std::make_shared<RenderTexture>(256, 128, 0));
    cam.SetRect({0, 0, 1, 1});
    EXPECT_EQ(cam.TargetSize(), Vector2(256, 128));
    EXPECT_FLOAT_EQ(cam.Aspect(), 2.0f);
    EXPECT_EQ(cam.PixelWidth(), 256);
}

TEST_F(KnownPointFixture, InvalidProjectionSettingsAreSkipped) {
    // The limits 0 and 180 are themselves refused, and a refused value leaves the earlier setting
    // in place.
    cam.SetFieldOfView(0);
    cam.SetFieldOfView(180);
    cam.SetOrthographicSize(-1);
    // NaN fails every ordered comparison, so a check that only looks for values below a limit
    // would let it in.
    cam.SetNearClipPlane(std::nanf(""));
    EXPECT_FLOAT_EQ(cam.FieldOfView(), 60);
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 5);
    EXPECT_FLOAT_EQ(cam.NearClipPlane(), 0.3f);
    // Far before near: the projection still builds.
    cam.SetFarClipPlane(0.1f);
    EXPECT_NO_THROW((void)cam.ProjectionMatrix());
}

}  // namespace
}  // namespace engine::test
