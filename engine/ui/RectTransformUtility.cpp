/*
 * Projects screen points onto an element's plane and maps element points back to the screen. The
 * local conversion and the containment test both build on ScreenPointToWorldPointInRectangle and
 * pass its failure on as false, so check the result before using the point. The way back reports
 * no failure. Without a camera, world x and y are taken as screen pixels in both directions.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Transform& t = rect.transform();
    // The plane goes through the pivot and takes its direction from the rotation alone, so scale
    // does not affect the normal.
    const Vector3 normal = t.Rotation() * Vector3::forward;
    const float planeDepth = Vector3::Dot(normal, t.Position());
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        float enter = 0.0f;
        if (!Plane(normal, t.Position()).Raycast(ray, enter)) return false;
        worldPoint = ray.GetPoint(enter);
    } else {
        // The line through the screen point along z, met wherever it crosses the plane.
        const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
        const float along = normal.z;
        // An element turned 90 degrees about y is edge-on to the line: its normal has z near 0,
        // and the division below would have no usable result.
        if (Mathf::Approximately(along, 0.0f)) return false;
        // Solves the plane equation for z. An unrotated element at z = 5 has normal (0, 0, 1) and
        // planeDepth 5, so enter = (5 - 0) / 1 = 5.
        const float enter = (planeDepth - Vector3::Dot(normal, origin)) / along;
        worldPoint = Vector3(origin.x, origin.y, enter);
    }
    // On false, worldPoint may already have been overwritten.
    return IsFinite(worldPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    // Catches infinities and NaN from the inverse transform before localPoint is written.
    if (!IsFinite(local)) return false;
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // The conversion must come first, since local holds a usable point only when it succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect, Vector2 localPoint,
                                                      const Camera* camera) {
    return WorldToScreenPoint(camera, rect.transform().TransformPoint(Vector3(localPoint)));
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    const auto corners = rect.WorldCorners();
    // Rotation can make any corner the outermost one, so the bounds grow from the first corner
    // over all four. A square of side 100 turned by 45 degrees on an overlay canvas gives a box
    // about 141 wide.
    Vector2 lo = WorldToScreenPoint(camera, corners[0]);
    Vector2 hi = lo;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vector2 p = WorldToScreenPoint(camera, corners[i]);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
