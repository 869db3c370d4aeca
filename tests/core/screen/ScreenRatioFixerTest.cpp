// Camera framing by screen size: the aspect class of each size of the table and of sizes outside
// it, the fall-back to the Default configuration, a list without one, and the fitted framing the
// game's scene cameras get.

#include "core/screen/ScreenRatioFixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/screen/CameraFraming.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

const DeviceScreenConfigures kDefault{IphoneAspectRatios::Default, {0, 10, -8}, 60};
const DeviceScreenConfigures kNotch{IphoneAspectRatios::IphoneXXsXrXsMax, {0, 12, -9}, 68};
const DeviceScreenConfigures kTablet{IphoneAspectRatios::AllIpads, {0, 9, -7}, 50};

// A camera at a start pose with a fixer on the same object, woken after its list was set.
engine::Camera& MakeFramedCamera(std::vector<DeviceScreenConfigures> list) {
    engine::World::WakeBatch batch;
    engine::GameObject& go = engine::GameObject::Create("MainCamera");
    go.transform().SetPosition({1, 1, 1});
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    camera.SetFieldOfView(40);
    go.AddComponent<ScreenRatioFixer>().SetDeviceScreenConfigures(std::move(list));
    return camera;
}

// A camera built for the reference phone at 52 degrees, fitted, woken.
engine::Camera& MakeFittedCamera() {
    engine::World::WakeBatch batch;
    engine::GameObject& go = engine::GameObject::Create("MainCamera");
    go.transform().SetPosition({0, 2, -5});
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    camera.SetFieldOfView(52);
    FitToScreens(camera);
    return camera;
}

struct SizeCase {
    int width, height;
    IphoneAspectRatios expected;
};

TEST(ScreenRatioFixer, ChoosesTheClassByTheExactScreenSize) {
    const std::vector<SizeCase> cases = {
        {1080, 1920, IphoneAspectRatios::Default},         {1125, 2436, IphoneAspectRatios::IphoneXXsXrXsMax},
        {828, 1792, IphoneAspectRatios::IphoneXXsXrXsMax}, {1242, 2688, IphoneAspectRatios::IphoneXXsXrXsMax},
        {1536, 2048, IphoneAspectRatios::AllIpads},        {2048, 2732, IphoneAspectRatios::AllIpads},
        {1668, 2234, IphoneAspectRatios::AllIpads},        {720, 1280, IphoneAspectRatios::Default},
        {1920, 1080, IphoneAspectRatios::Default},  // landscape is not in the table
    };
    const DeviceScreenConfigures* byClass[] = {&kDefault, &kNotch, &kTablet};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        engine::test::TestWorld world;
        engine::Screen::SetResolution(c.width, c.height, true);
        engine::Camera& camera = MakeFramedCamera({kDefault, kNotch, kTablet});
        const DeviceScreenConfigures& expected = *byClass[static_cast<int>(c.expected)];
        engine::test::ExpectNear(camera.transform().Position(), expected.CameraPosition);
        EXPECT_FLOAT_EQ(camera.FieldOfView(), expected.FieldOfView);
    }
}

TEST(ScreenRatioFixer, ClassWithoutConfigurationUsesDefault) {
    engine::test::TestWorld world;
    engine::Screen::SetResolution(1536, 2048, true);
    engine::Camera& camera = MakeFramedCamera({kNotch, kDefault});
    engine::test::ExpectNear(camera.transform().Position(), kDefault.CameraPosition);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), kDefault.FieldOfView);
}

TEST(ScreenRatioFixer, WithoutADefaultTheCameraIsLeftAlone) {
    engine::test::TestWorld world;
    engine::log::LogCapture capture;
    engine::Screen::SetResolution(720, 1280, true);
    engine::Camera& camera = MakeFramedCamera({kNotch});
    engine::test::ExpectNear(camera.transform().Position(), {1, 1, 1});
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 40);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "no Default one"));
}

TEST(ScreenRatioFixer, AFittedCameraShowsTheReferencePicturesWidthOnTallPhonesAndKeepsItsPose) {
    // Built for the reference phone at 52 degrees; woken on each class's screen.
    struct Case {
        int width, height;
        float horizontalHalfTan;  // tan of half the horizontal view the player gets
    };
    const float reference = std::tan(26.0f * std::numbers::pi_v<float> / 180.0f) * kReferenceAspect;
    for (const Case& c : {Case{1080, 1920, reference}, Case{1125, 2436, reference}, Case{828, 1792, reference},
                          Case{1536, 2048, std::tan(26.0f * std::numbers::pi_v<float> / 180.0f) * 0.75f}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        engine::test::TestWorld world;
        engine::Screen::SetResolution(c.width, c.height, true);
        engine::Camera& camera = MakeFittedCamera();
        const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
        const float halfTan = std::tan(camera.FieldOfView() * std::numbers::pi_v<float> / 360.0f) * aspect;
        EXPECT_NEAR(halfTan, c.horizontalHalfTan, 0.003f) << "field of view " << camera.FieldOfView();
        EXPECT_GE(camera.FieldOfView(), 52.0f) << "never less than the reference picture's height";
        engine::test::ExpectNear(camera.transform().Position(), {0, 2, -5});
    }
}

}  // namespace
}  // namespace game
