// Rect layout: where an element lands on the screen across anchors, pivots, canvas scaling and
// screen sizes; screen points to rect-local points and back; the layout following changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Places elements on a canvas and compares where they land on the screen with rectangles worked
// out by hand. A Layout holds the five values that place a rect transform, and a helper creates
// the child object and writes them to it, so a test body is mostly numbers. Table rows cover
// overlay canvases; separate tests cover canvases seen through a camera, a canvas behind the
// camera, and changes made after the first layout. Points are converted both from screen to rect
// and back, so the two directions check each other. Screen rectangles have their origin at the
// bottom-left with y going up.
struct Layout {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// The parent filling the canvas exactly.
constexpr Layout kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// The anchored position is written last, so it is the value that stands whatever the earlier
// setters do to it.
void Apply(RectTransform& rt, const Layout& l) {
    rt.SetAnchorMin(l.anchorMin);
    rt.SetAnchorMax(l.anchorMax);
    rt.SetPivot(l.pivot);
    rt.SetSizeDelta(l.sizeDelta);
    rt.SetAnchoredPosition(l.anchoredPosition);
}

// The object has its parent before the layout is written, so the anchors refer to the right
// rectangle from the start. The returned component gives, through transform(), the parent for a
// further level, which is how the table test nests Element in Parent.
RectTransform& AddElement(Transform& parent, const std::string& name, const Layout& layout) {
    GameObject& go = GameObject::Create(name, &parent);
    RectTransform& rt = go.AddComponent<RectTransform>();
    Apply(rt, layout);
    return rt;
}

// The four checks do not stop at the first mismatch, so a failure shows whether the position, the
// size or both are off.
void ExpectRectNear(const Rect& actual, const Rect& expected, float eps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.width, expected.width, eps);
    EXPECT_NEAR(actual.height, expected.height, eps);
}

// One row is one canvas with a parent and an element inside it. A row sets the screen size itself,
// and the element's layout is relative to the parent's rectangle, not to the canvas.
struct LayoutCase {
    const char* name;
    int screenWidth, screenHeight;
    bool scaleWithScreen;  // reference 540 x 960; otherwise constant pixel size 1
    // Read only when scaleWithScreen is set: 0 follows the width ratio, 1 the height ratio. On
    // 1080 x 540 these are 1080 / 540 = 2 and 540 / 960 = 0.5625.
    float match;
    Layout parent;
    Layout element;
    // In pixels. The size is the anchor span times the parent's size plus sizeDelta, and the pivot
    // sits at the matching point of the anchor span plus the anchored position. For the off-centre
    // pivot row: width 0.5 * 540 + 10 = 280, left edge 135 + 5 = 140; the height is 40 and the
    // pivot is at the top, so the bottom is 480 - 40 = 440.
    Rect expectedScreenRect;
};

// Screen 540 x 960 at scale 1 unless a row says otherwise; sizes in canvas units.
const std::vector<LayoutCase> kLayoutCases = {
    {"centre",
     540,
     960,
     false,
     0,
     kFill,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
     {220, 455, 100, 50}},
    {"bottom-left corner, pivot at its corner",
     540,
     960,
     false,
     0,
     kFill,
     {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
     {10, 20, 100, 50}},
    {"top-right corner, pivot at its corner",
     540,
     960,
     false,
     0,
     kFill,
     {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}},
     {430, 890, 100, 50}},
    {"top-right anchor, centre pivot",
     540,
     960,
     false,
     0,
     kFill,
     {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, -35}, {100, 50}},
     {430, 900, 100, 50}},
    {"stretched with margins",
     540,
     960,
     false,
     0,
     kFill,
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
     {10, 20, 520, 920}},
    {"bottom bar stretched across, pivot at the bottom",
     540,
     960,
     false,
     0,
     kFill,
     {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}},
     {0, 30, 540, 80}},
    {"anchor range with pivot off centre",
     540,
     960,
     false,
     0,
     kFill,
     {{0.25f, 0.5f}, {0.75f, 0.5f}, {0, 1}, {5, 0}, {10, 40}},
     {140, 440, 280, 40}},
    {"child at its parent's top-right corner",
     540,
     960,
     false,
     0,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}},
     {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 20}},
     {420, 560, 50, 20}},
    {"child stretched in a parent whose pivot is a corner",
     540,
     960,
     false,
     0,
     {{0, 0}, {0, 0}, {1, 1}, {300, 400}, {200, 100}},
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}},
     {105, 305, 190, 90}},
    {"double-size screen scales by 2",
     1080,
     1920,
     true,
     0,
     kFill,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
     {440, 910, 200, 100}},
    {"landscape matching width: scale 2",
     1080,
     540,
     true,
     0,
     kFill,
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
     {20, 40, 1040, 460}},
    {"landscape matching height: scale 0.5625",
     1080,
     540,
     true,
     1,
     kFill,
     {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}},
     {5.625f, 11.25f, 56.25f, 28.125f}},
    // Halfway between the two on a log scale: sqrt(2 * 0.5625) = 1.06066 (a linear blend would give 1.28).
    {"landscape matching halfway: geometric mean",
     1080,
     540,
     true,
     0.5f,
     kFill,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}},
     {540 - 53.033f, 270 - 26.5165f, 106.066f, 53.033f}},
};

TEST(RectLayout, ElementsLandOnTheScreenAcrossAnchorsPivotsAndScreenSizes) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop, so a row does not see the canvas objects of the row before it.
        TestWorld tw;
        Screen::SetResolution(c.screenWidth, c.screenHeight, true);
        GameObject& canvasObject = GameObject::Create("Canvas");
        // Rows without the scaler keep one canvas unit equal to one pixel, which is why their
        // expected sizes can be read straight off the layout.
        if (c.scaleWithScreen) {
            CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
            scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution({540, 960});
            scaler.SetMatchWidthOrHeight(c.match);
        }
        canvasObject.AddComponent<Canvas>();
        RectTransform& parent = AddElement(canvasObject.transform(), "Parent", c.parent);
        RectTransform& element = AddElement(parent.transform(), "Element", c.element);

        // These canvases are drawn without a camera, so null is passed here and in the conversions
        // below.
        const Rect screen = RectTransformUtility::ScreenRect(element, nullptr);
        ExpectRectNear(screen, c.expectedScreenRect, 2e-3f);
        // Anchored positions stay in canvas units: at scale 2 the rectangle doubles, but the value
        // read back is still the one set.
        ExpectNear(element.AnchoredPosition(), c.element.anchoredPosition, 1e-3f);

        // A point a quarter of the way in from the bottom-left and its way back.
        const Rect local = element.rect();
        // The fractions differ per axis, a quarter across and three quarters up, so a flipped axis
        // or swapped axes would give another point. For the centred 100 x 50 element this is (-50
        // + 25, -25 + 37.5) = (-25, 12.5).
        const Vector2 localPoint = local.position() + Vector2::Scale(local.size(), {0.25f, 0.75f});
        // Taken from the expected rectangle and not the measured one, so the conversion is checked
        // independently of ScreenRect. The centred element gives (220 + 25, 455 + 37.5) = (245,
        // 492.5).
        const Vector2 screenPoint =
            c.expectedScreenRect.position() + Vector2::Scale(c.expectedScreenRect.size(), {0.25f, 0.75f});
        Vector2 found;
        // The point is used below only if the conversion succeeded; a failure here ends the whole
        // test, later rows included.
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(element, screenPoint, nullptr, found));
        ExpectNear(found, localPoint, 2e-3f);
        ExpectNear(RectTransformUtility::LocalPointToScreenPoint(element, found, nullptr), screenPoint,
                   2e-3f);

        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(element, screenPoint, nullptr));
        // One pixel past the top-right corner on both axes, which must already count as outside.
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(
            element, c.expectedScreenRect.max() + Vector2(1, 1), nullptr));
    }
}

// The same centred 100 x 50 element on each kind of canvas: its screen rectangle, and a screen
// point converted to the element and back.
TEST(RectLayout, ScreenPointsConvertThroughCameraAndWorldCanvases) {
    // Both modes go through the same camera and the same checks; only the way the canvas is placed
    // differs.
    struct ModeCase {
        const char* name;
        RenderMode mode;
    };
    for (const ModeCase& c : {ModeCase{"screen space camera", RenderMode::ScreenSpaceCamera},
                              ModeCase{"world space, turned", RenderMode::WorldSpace}}) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        GameObject& cameraObject = GameObject::Create("Camera");
        // The camera is moved and turned, so code that took world axes for camera axes would not
        // give the expected points.
        cameraObject.transform().SetPosition({1, 2, -3});
        cameraObject.transform().SetEulerAngles({10, 20, 0});
        Camera& camera = cameraObject.AddComponent<Camera>();

        GameObject& canvasObject = GameObject::Create("Canvas");
        Canvas& canvas = canvasObject.AddComponent<Canvas>();
        canvas.SetRenderMode(c.mode);
        canvas.SetWorldCamera(&camera);
        if (c.mode == RenderMode::ScreenSpaceCamera) {
            // The distance alone is set in this mode; the canvas's position, turn and scale are
            // left to the canvas.
            canvas.SetPlaneDistance(10);
        } else {
            // Eight units straight ahead of the camera, so the canvas is in view despite the
            // camera's own turn.
            canvasObject.transform().SetPosition(camera.transform().TransformPoint({0, 0, 8}));
            // Turned 30 degrees further about y than the camera and rolled by 15, so the element
            // is seen at a slant and the conversion has to meet a tilted plane.
            canvasObject.transform().SetEulerAngles({10, 50, 15});
            // Brings canvas units down to world size: 400 x 300 becomes 4 x 3 world units, and the
            // 100 x 50 element 1 x 0.5.
            canvasObject.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
            canvas.rectTransform().SetSizeDelta({400, 300});
        }
        RectTransform& element = AddElement(canvasObject.transform(), "Element",
                                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
        EXPECT_EQ(canvas.EventCamera(), &camera);

        if (c.mode == RenderMode::ScreenSpaceCamera) {
            // One canvas unit is one pixel, centred on the screen.
            ExpectRectNear(RectTransformUtility::ScreenRect(element, &camera), {220, 455, 100, 50}, 0.05f);
        }
        // Off centre, yet inside the element, whose local rectangle runs from (-50, -25) to (50,
        // 25); the containment check at the end depends on that.
        const Vector2 localPoint(20, -10);
        const Vector2 screenPoint =
            RectTransformUtility::LocalPointToScreenPoint(element, localPoint, &camera);
        Vector2 back;
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(element, screenPoint, &camera, back));
        // Looser than in the table test, as the point has gone through the camera's projection and
        // back.
        ExpectNear(back, localPoint, 0.02f);
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(element, screenPoint, &camera));
    }
}

// The camera keeps its default place and looks along +z while the canvas lies at z = -5. The ray
// through the middle of the 540 x 960 screen runs away from the canvas plane, so the conversion
// must report failure instead of a point mirrored from behind.
TEST(RectLayout, ElementBehindTheCameraHasNoScreenPoint) {
    TestWorld tw;
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    GameObject& canvasObject = GameObject::Create("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvasObject.transform().SetPosition({0, 0, -5});
    Vector2 local;
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas.rectTransform(), {270, 480},
                                                                          &camera, local));
}

// The changes build on one another: the screen turns first, then the panel is resized and its
// pivot moved, and the expected numbers below assume the state left by the steps before.
TEST(RectLayout, ResizingAndRelayingOutKeepAnchoredPositions) {
    TestWorld tw;
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    RectTransform& panel = AddElement(canvasObject.transform(), "Panel",
                                      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    RectTransform& corner =
        AddElement(panel.transform(), "Corner", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}});
    RectTransform& fill = AddElement(panel.transform(), "Fill", kFill);
    RectTransform& badge =
        AddElement(canvasObject.transform(), "Badge", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 40}});

    // The screen turns: the badge stays at the top-right corner.
    Screen::SetResolution(960, 540, true);
    // The offset is now taken from the new corner: 960 - 10 - 40 = 910 and 540 - 10 - 40 = 490.
    ExpectRectNear(RectTransformUtility::ScreenRect(badge, nullptr), {910, 490, 40, 40}, 1e-3f);

    // The panel grows and its pivot moves: children keep their anchored positions.
    panel.SetSizeDelta({300, 120});
    // A new pivot leaves the anchored position alone, so the rectangle moves instead: the panel
    // now grows right and up from the screen's centre, (480, 270).
    panel.SetPivot({0, 0});
    ExpectNear(panel.AnchoredPosition(), {0, 0}, 1e-4f);
    ExpectRectNear(RectTransformUtility::ScreenRect(panel, nullptr), {480, 270, 300, 120}, 1e-3f);
    // The panel's top-right corner is at (780, 390); minus the offset of 5 and the size of 20 x 10
    // this gives (755, 375).
    ExpectRectNear(RectTransformUtility::ScreenRect(corner, nullptr), {755, 375, 20, 10}, 1e-3f);
    ExpectRectNear(RectTransformUtility::ScreenRect(fill, nullptr), {480, 270, 300, 120}, 1e-3f);
    ExpectNear(corner.AnchoredPosition(), {-5, -5}, 1e-4f);

    // Moving the Transform (as a tween does) moves the element and reads back as anchored position.
    corner.transform().SetLocalPosition(corner.transform().LocalPosition() + Vector3(-30, 0, 0));
    // The anchored position follows the local position by the same amount: -5 - 30 = -35, with y
    // unchanged.
    ExpectNear(corner.AnchoredPosition(), {-35, -5}, 1e-4f);
}

}  // namespace
}  // namespace engine::test
