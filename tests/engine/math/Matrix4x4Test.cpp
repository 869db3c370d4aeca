#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

#include <stdexcept>

namespace engine {
namespace {

using test::ExpectNear;

// Translations of a few hundred units leave float noise of about 1e-5 in the last column.
void ExpectNearIdentity(const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(m(row, col), row == col ? 1.0f : 0.0f, 1e-4f) << row << col;
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

const TrsCase kTransforms[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}},
    {{-5, 0.5f, 10}, {30, -60, 15}, {1, 3, 0.25f}},
    {{100, -200, 50}, {270, 45, 180}, {-1, 2, 1}},
};

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    for (const auto& c : kTransforms) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        ExpectNearIdentity(m * m.Inverse());
        ExpectNearIdentity(m.Inverse() * m);
    }
    Matrix4x4 singular = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(singular.Inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    for (const auto& c : kTransforms) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        const Vector3 p(0.5f, -2, 3);
        const Vector3 expected = c.position + rotation * Vector3::Scale(c.scale, p);
        ExpectNear(m.MultiplyPoint3x4(p), expected, 1e-3f);
        ExpectNear(m.MultiplyPoint(p), expected, 1e-3f);
        ExpectNear(m.MultiplyVector(p), rotation * Vector3::Scale(c.scale, p), 1e-3f);
        EXPECT_EQ(m,
                  Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale));
    }
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    ExpectNear(m.MultiplyPoint(Vector3::forward), Vector3(3, 2, 3));
    EXPECT_EQ(m(0, 3), 1);
    EXPECT_EQ(m.m[13], 2);  // column-major: column 3, row 1
    EXPECT_EQ(m.Transpose()(3, 1), 2);
    const Vector4 h = m * Vector4(Vector3::forward, 1);
    ExpectNear(Vector3::FromXYZ(h), Vector3(3, 2, 3));
    EXPECT_EQ(h.w, 1);
    EXPECT_THROW((void)m(4, 0), std::out_of_range);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToGlClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    struct Case {
        Vector3 view, ndc;
    };
    // View space looks down -z; f = 1 / tan(45 deg) = 1, so x is scaled by 1 / aspect.
    const Case cases[] = {{{0, 0, -1}, {0, 0, -1}},
                          {{0, 0, -100}, {0, 0, 1}},
                          {{2, 1, -1}, {1, 1, -1}},
                          {{-10, 5, -10}, {-0.5f, 0.5f, 0.818182f}}};
    for (const auto& c : cases) ExpectNear(p.MultiplyPoint(c.view), c.ndc);

    // A camera at z = -5 looking along world +z sees the world origin 5 units ahead.
    const Matrix4x4 camera = Matrix4x4::TRS(Vector3(0, 0, -5), Quaternion::identity, Vector3::one);
    const Matrix4x4 worldToView = Matrix4x4::Scale(Vector3(1, 1, -1)) * camera.Inverse();
    ExpectNear(worldToView.MultiplyPoint(Vector3::zero), Vector3(0, 0, -5));
    const Vector3 ndc = (p * worldToView).MultiplyPoint(Vector3(1, 0, 0));
    EXPECT_NEAR(ndc.x, 0.1f, 1e-5f);
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);

    ExpectNear(Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10).MultiplyPoint(Vector3(2, 1, -0.1f)),
               Vector3(1, 1, -1));
    ExpectNear(Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10).MultiplyPoint(Vector3(0, 0, -10)), Vector3(0, 0, 1));

    EXPECT_THROW(Matrix4x4::Perspective(60, 0, 1, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(60, 1, 1, 1), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Perspective(180, 1, 1, 10), std::invalid_argument);
    EXPECT_THROW(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), std::invalid_argument);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    const Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 0, 0), Vector3(1, 0, 10), Vector3::up);
    ExpectNear(m.MultiplyPoint(Vector3::zero), Vector3(1, 0, 0));
    ExpectNear(m.MultiplyVector(Vector3::forward), Vector3::forward);
    const Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero, Vector3(5, 0, 0), Vector3::up);
    ExpectNear(side.MultiplyVector(Vector3::forward), Vector3::right);
    ExpectNear(side.MultiplyVector(Vector3::up), Vector3::up);
}

}  // namespace
}  // namespace engine
