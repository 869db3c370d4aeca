#include "engine/backend/gl/ShadowFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/backend/gl/FrustumCulling.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine::gl {

namespace {
// An axis-aligned box in the sun's space, empty until something is added.
struct Box {
    Vector3 lo{INFINITY, INFINITY, INFINITY};
    Vector3 hi{-INFINITY, -INFINITY, -INFINITY};
    bool Empty() const { return !(lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z); }
    void Add(Vector3 p) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    bool OverlapsAcross(const Box& o) const {
        return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y;
    }
};

Box InSunSpace(const Bounds& b, const Matrix4x4& worldToSun) {
    Box box;
    const Vector3 lo = b.min(), hi = b.max();
    for (int i = 0; i < 8; ++i)
        box.Add(worldToSun.MultiplyPoint3x4(
            {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return box;
}

using Polygon = std::vector<Vector3>;

float Side(const Vector4& plane, Vector3 p) {
    return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w;
}

// The part of a convex polygon on the inner side of a plane (Sutherland-Hodgman).
Polygon Clip(const Polygon& polygon, const Vector4& plane) {
    Polygon out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = Side(plane, a), db = Side(plane, b);
        if (da >= 0.0f) out.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// Adds to `box` (in the sun's space) the part of the world box `b` inside every plane.
void AddClipped(const Bounds& b, const std::array<Vector4, 6>& planes, const Matrix4x4& worldToSun, Box& box) {
    const Vector3 lo = b.min(), hi = b.max();
    const auto corner = [&](int i) {
        return Vector3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    };
    // The six faces, each as four corner indices around it.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& face : kFaces) {
        Polygon polygon{corner(face[0]), corner(face[1]), corner(face[2]), corner(face[3])};
        for (const Vector4& plane : planes) {
            polygon = Clip(polygon, plane);
            if (polygon.empty()) break;
        }
        for (const Vector3& p : polygon) box.Add(worldToSun.MultiplyPoint3x4(p));
    }
}

// The smallest size of the ladder 2^(k/8) that holds `size`.
float LadderSize(float size) {
    return std::exp2(std::ceil(std::log2(size) * 8.0f) / 8.0f);
}
}  // namespace

std::optional<ShadowBox> FitShadowBox(const ShadowFitInput& in) {
    const float sliceEnd = std::min(in.farClip, in.shadowDistance);
    if (!(sliceEnd > in.nearClip) || in.receivers.empty() || in.mapSize <= 0) return std::nullopt;
    const Vector3 dir = in.sunDirection.Normalized();
    if (dir == Vector3::zero) return std::nullopt;

    // The sun's space: z along the light's travel, x and y across it.
    const Vector3 up = std::abs(Vector3::Dot(dir, Vector3::up)) > 0.99f ? Vector3::forward : Vector3::up;
    const Matrix4x4 sunToWorld = Matrix4x4::Rotate(Quaternion::LookRotation(dir, up));
    const Matrix4x4 worldToSun = sunToWorld.Inverse();

    // The camera's view from its near plane to sliceEnd: its side planes and near plane, and a
    // far plane through the points at sliceEnd (each corner ray of the frustum runs from the near
    // plane to the far plane, its view depth growing evenly along it).
    const Matrix4x4 clipToWorld = in.cameraViewProjection.Inverse();
    const float t = (sliceEnd - in.nearClip) / (in.farClip - in.nearClip);
    std::array<Vector3, 4> nearCorners, endCorners;
    for (int i = 0; i < 4; ++i) {
        const float x = (i & 1) ? 1.0f : -1.0f, y = (i & 2) ? 1.0f : -1.0f;
        nearCorners[i] = clipToWorld.MultiplyPoint({x, y, -1.0f});
        endCorners[i] = nearCorners[i] + (clipToWorld.MultiplyPoint({x, y, 1.0f}) - nearCorners[i]) * t;
    }
    std::array<Vector4, 6> planes = Frustum(in.cameraViewProjection).Planes();
    Vector3 endNormal = Vector3::Cross(endCorners[1] - endCorners[0], endCorners[2] - endCorners[0]).Normalized();
    if (Vector3::Dot(endNormal, nearCorners[0] - endCorners[0]) < 0.0f) endNormal = endNormal * -1.0f;
    planes[5] = Vector4(endNormal.x, endNormal.y, endNormal.z, -Vector3::Dot(endNormal, endCorners[0]));

    Box receivers;
    for (const Bounds& b : in.receivers) AddClipped(b, planes, worldToSun, receivers);
    if (receivers.Empty()) return std::nullopt;
    const float x0 = receivers.lo.x, x1 = receivers.hi.x, y0 = receivers.lo.y, y1 = receivers.hi.y;

    // A square on the ladder, with a margin of two texels for the soft edges' taps.
    const float size = LadderSize(std::max({x1 - x0, y1 - y0, 1e-3f}) * (1.0f + 4.0f / static_cast<float>(in.mapSize)));
    const float texel = size / static_cast<float>(in.mapSize);
    const float left = std::floor(((x0 + x1) * 0.5f - size * 0.5f) / texel) * texel;
    const float bottom = std::floor(((y0 + y1) * 0.5f - size * 0.5f) / texel) * texel;

    Box across;
    across.lo = {left, bottom, -INFINITY};
    across.hi = {left + size, bottom + size, INFINITY};
    float zNear = receivers.lo.z, zFar = receivers.hi.z;
    for (const Bounds& b : in.casters) {
        const Box c = InSunSpace(b, worldToSun);
        if (c.OverlapsAcross(across)) zNear = std::min(zNear, c.lo.z);
    }
    const float margin = std::max((zFar - zNear) * 0.01f, 1e-3f);
    // Both ends on a grid of an eighth of the side, so a tool moving over the table does not
    // move the box (and the still casters' map drawn in it stays valid).
    const float step = size / 8.0f;
    zNear = std::floor((zNear - margin) / step) * step;
    zFar = std::ceil((zFar + margin) / step) * step;

    // Orthographic projections look down -z: flip the sun's z into view space.
    const Matrix4x4 sunView = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * worldToSun;
    ShadowBox box;
    box.worldToShadow = Matrix4x4::Ortho(left, left + size, bottom, bottom + size, zNear, zFar) * sunView;
    box.texelSize = texel;
    box.depth = zFar - zNear;
    return box;
}

}  // namespace engine::gl
