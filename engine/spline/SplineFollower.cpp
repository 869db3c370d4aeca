/*
 * Turns a path, a fraction and an offset into a world pose: the setters store their value and run
 * Place(), and LateUpdate() runs it again when the path's version or matrix differs from what
 * Place() last recorded.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/spline/SplineComputer.h"

namespace engine {

void SplineFollower::SetSpline(SplineComputer* spline) {
    _spline = spline;
    Place();
}

void SplineFollower::SetPercent(double percent) {
    if (std::isnan(percent)) {
        log::Warn("SplineFollower::SetPercent: NaN ignored; the fraction stays {}", _percent);
        return;
    }
    _percent = std::clamp(percent, 0.0, 1.0);
    Place();
}

void SplineFollower::SetOffset(const Vector3& offset) {
    _offset = offset;
    Place();
}

void SplineFollower::LateUpdate() {
    const SplineComputer* spline = _spline.Get();
    if (!spline) return;
    if (spline->Version() != _placedVersion || spline->transform().LocalToWorldMatrix() != _placedMatrix)
        Place();
}

void SplineFollower::Place() {
    const SplineComputer* spline = _spline.Get();
    if (!spline) return;
    // Recorded on placements from the setters too, so the next LateUpdate() skips a path that has
    // stayed the same.
    _placedVersion = spline->Version();
    _placedMatrix = spline->transform().LocalToWorldMatrix();

    const Vector3 tangent = spline->EvaluateTangent(_percent);
    const Quaternion rotation =
        tangent == Vector3::zero ? transform().Rotation() : Quaternion::LookRotation(tangent, Vector3::up);
    // The offset turns with the new rotation but isn't scaled by the path.
    transform().SetPositionAndRotation(spline->EvaluatePosition(_percent) + rotation * _offset, rotation);
}

}  // namespace engine
