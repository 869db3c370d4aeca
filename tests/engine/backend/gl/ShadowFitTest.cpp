// Fitting the sun's shadow map to a camera's view: the map covers the receivers the camera can
// see, reaches back to the casters above them, and keeps still while little changes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backend/gl/ShadowFit.h"
#include "engine/math/Vector2.h"

namespace engine::gl {
namespace {

// A camera 8 units above the origin looking straight down, 60 degrees wide, 0.3 to 100.
Matrix4x4 TopDownCamera() {
    const Matrix4x4 cameraToWorld =
        Matrix4x4::TRS({0.0f, 8.0f, 0.0f}, Quaternion::LookRotation(Vector3::down, Vector3::forward), Vector3::one);
    return Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 100.0f) * (Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse());
}

ShadowFitInput Input(const std::vector<Bounds>& receivers, const std::vector<Bounds>& casters) {
    ShadowFitInput in;
    in.cameraViewProjection = TopDownCamera();
    in.nearClip = 0.3f;
    in.farClip = 100.0f;
    in.shadowDistance = 40.0f;
    in.sunDirection = Vector3(0.3f, -1.0f, 0.2f);
    in.mapSize = 1024;
    in.receivers = receivers;
    in.casters = casters;
    return in;
}

bool Inside(const ShadowBox& box, Vector3 world) {
    const Vector3 c = box.worldToShadow.MultiplyPoint(world);
    return c.x >= -1.0f && c.x <= 1.0f && c.y >= -1.0f && c.y <= 1.0f && c.z >= -1.0f && c.z <= 1.0f;
}

TEST(ShadowFit, NothingToFitGivesNoBox) {
    const std::vector<Bounds> table{Bounds({0, 0, 0}, {4, 0.1f, 4})};
    const std::vector<Bounds> none;
    const std::vector<Bounds> behind{Bounds({0, 20, 0}, {1, 1, 1})};  // above the camera
    ShadowFitInput zero = Input(table, none);
    zero.shadowDistance = 0.0f;
    EXPECT_FALSE(FitShadowBox(zero)) << "a shadow distance of 0";
    EXPECT_FALSE(FitShadowBox(Input(none, table))) << "no receivers";
    ShadowFitInput shortSlice = Input(behind, none);
    shortSlice.shadowDistance = 5.0f;
    EXPECT_FALSE(FitShadowBox(shortSlice)) << "receivers outside the view's slice";
}

TEST(ShadowFit, CoversTheVisibleReceiversTightlyAndReachesBackToTheCastersAboveThem) {
    const std::vector<Bounds> receivers{Bounds({0, 0, 0}, {4, 0.1f, 4})};
    const std::vector<Bounds> casters{Bounds({0, 3, 0}, {0.5f, 0.5f, 0.5f}),     // above the table
                                      Bounds({30, 6, 0}, {0.5f, 0.5f, 0.5f})};  // far off to the side
    const auto box = FitShadowBox(Input(receivers, casters));
    ASSERT_TRUE(box);
    for (float x : {-2.0f, 2.0f})
        for (float z : {-2.0f, 2.0f}) EXPECT_TRUE(Inside(*box, {x, 0.0f, z})) << x << ", " << z;
    EXPECT_TRUE(Inside(*box, {0.0f, 3.2f, 0.0f})) << "the caster above the table is in the map's depth";
    // The 4-unit table seen from the slanted sun fits a box of at most about 7 (its corners turn
    // in the sun's axes), a step of the ladder more: not the 40-unit view slice.
    EXPECT_LT(box->texelSize * 1024.0f, 8.0f);
    EXPECT_GT(box->texelSize * 1024.0f, 4.0f);
    EXPECT_LT(box->depth, 8.0f) << "the caster to the side does not stretch the depth";
}

TEST(ShadowFit, SmallChangesOfTheReceiversMoveTheMapByWholeTexelsOnly) {
    // Any sub-texel shift of the map would make every shadow edge crawl while a tool moves.
    const std::vector<Bounds> a{Bounds({0, 0, 0}, {4, 0.1f, 4})};
    const auto first = FitShadowBox(Input(a, a));
    ASSERT_TRUE(first);
    const auto texel = [](const ShadowBox& box, Vector3 world) {
        const Vector3 c = box.worldToShadow.MultiplyPoint(world);
        return Vector2((c.x * 0.5f + 0.5f) * 1024.0f, (c.y * 0.5f + 0.5f) * 1024.0f);
    };
    for (float shift : {0.001f, 0.0037f, 0.011f, 0.05f}) {
        const std::vector<Bounds> b{Bounds({shift, 0, shift * 0.5f}, {4.0f + shift, 0.1f, 4})};
        const auto second = FitShadowBox(Input(b, b));
        ASSERT_TRUE(second);
        EXPECT_EQ(first->texelSize, second->texelSize) << shift << ": the same step of the size ladder";
        const Vector2 d = texel(*second, Vector3::zero) - texel(*first, Vector3::zero);
        EXPECT_NEAR(d.x, std::round(d.x), 0.02f) << shift;
        EXPECT_NEAR(d.y, std::round(d.y), 0.02f) << shift;
    }
}

TEST(ShadowFit, ACasterMovingOverTheTableMovesTheBoxOnlyAtRareSteps) {
    // The still casters' kept map is valid only in the box it was drawn in: a tool sweeping over
    // the table must leave the box as it is nearly all the time.
    const std::vector<Bounds> table{Bounds({0, 0, 0}, {4, 0.1f, 4})};
    const auto boxWithToolAt = [&](Vector3 at) {
        const std::vector<Bounds> casters{table[0], Bounds(at, {0.5f, 0.5f, 0.5f})};
        return FitShadowBox(Input(table, casters));
    };
    auto previous = boxWithToolAt({-1.0f, 1.0f, 0.0f});
    ASSERT_TRUE(previous);
    int changes = 0;
    for (int i = 1; i <= 100; ++i) {  // 2 cm a frame along x, bobbing a centimetre up and down
        const auto box = boxWithToolAt({-1.0f + 0.02f * static_cast<float>(i), 1.0f + 0.01f * static_cast<float>(i % 2), 0.0f});
        ASSERT_TRUE(box);
        if (!(box->worldToShadow == previous->worldToShadow)) ++changes;
        previous = box;
    }
    EXPECT_LE(changes, 2) << "over 100 positions";

    const auto lifted = boxWithToolAt({0.0f, 4.0f, 0.0f});
    ASSERT_TRUE(lifted);
    EXPECT_GT(lifted->depth, previous->depth) << "a tool lifted well above reaches into a deeper box";
}

}  // namespace
}  // namespace engine::gl
