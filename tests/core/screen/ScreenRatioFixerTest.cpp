// Camera framing by screen size: the aspect class of each size of the table and of sizes outside
// it, the fall-back to the Default configuration, and a list without one.

#include "core/screen/ScreenRatioFixer.h"

#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace game
