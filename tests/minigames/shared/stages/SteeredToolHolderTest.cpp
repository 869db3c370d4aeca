// The steered tool holder: the box mapping of the ratio with the depth kept, the damped glide to
// the target and back home on a release, and the camera lean toward the finger and back to the
// middle of its range.

#include "minigames/shared/stages/SteeredToolHolder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class Holder final : public SteeredToolHolder {
public:
    Holder() : SteeredToolHolder(0.075f) {}
    void Start() override { RecordHome(); }
    void Update() override { StepMovement(engine::Time::DeltaTime()); }
    using SteeredToolHolder::Steer;
    using SteeredToolHolder::SteerHome;
};

float AngleTo(const engine::Transform& t, engine::Vector3 euler) {
    return engine::Quaternion::Angle(t.LocalRotation(), engine::Quaternion::Euler(euler));
}

TEST(SteeredToolHolder, SteersInsideItsBoxLeansTheCameraAndGlidesHome) {
    engine::test::TestWorld world;
    auto& container = engine::GameObject::Create("CamContainer").transform();
    auto& holder = engine::GameObject::Create("Holder").AddComponent<Holder>();
    holder.transform().SetLocalPosition({0.0f, 1.0f, 5.0f});
    holder.SetCamContainer(container);
    holder.LeftBorderCamX = 10.0f;
    holder.RightBorderCamX = -10.0f;
    holder.LeftBorderCamY = 20.0f;
    holder.RightBorderCamY = 0.0f;
    world.Step();

    const ClampDatas box{._minClampX = -2.0f, ._maxClampX = 2.0f, ._maxClampY = 3.0f, ._minClampY = 0.0f};
    holder.Steer({1.0f, 1.0f, 0.0f}, box);
    EXPECT_EQ(holder.TargetMovementPosition(), engine::Vector3(2.0f, 3.0f, 5.0f));
    world.StepSeconds(1.0);
    EXPECT_NEAR((holder.transform().LocalPosition() - engine::Vector3(2.0f, 3.0f, 5.0f)).Magnitude(), 0.0f, 1e-3f);
    EXPECT_LT(AngleTo(container, {20.0f, -10.0f, 0.0f}), 0.5f) << "pitch to the top, yaw against the finger";

    holder.Steer({-0.5f, 0.0f, 0.0f}, box);
    EXPECT_EQ(holder.TargetMovementPosition(), engine::Vector3(-1.0f, 1.5f, 5.0f));
    holder.SteerHome();
    world.StepSeconds(1.0);
    EXPECT_NEAR((holder.transform().LocalPosition() - engine::Vector3(0.0f, 1.0f, 5.0f)).Magnitude(), 0.0f, 1e-3f);
    EXPECT_LT(AngleTo(container, {10.0f, 0.0f, 0.0f}), 0.5f) << "the middle of both ranges";
}

}  // namespace
}  // namespace game
