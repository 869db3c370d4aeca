/*
 * Maps a local-space spline into world space through the object's transform, and raises a version
 * number on accepted edits so that others can notice them.
 */
#include "engine/spline/SplineComputer.h"

#include <utility>

#include "engine/core/Transform.h"

namespace engine {

bool SplineComputer::SetPoints(std::vector<Vector3> localPoints, bool closed) {
    if (!_spline.SetPoints(std::move(localPoints), closed)) return false;
    ++_version;
    return true;
}

void SplineComputer::SetClosed(bool closed) {
    if (closed == _spline.Closed()) return;
    _spline.SetClosed(closed);
    ++_version;
}

Vector3 SplineComputer::EvaluatePosition(double percent) const {
    return transform().TransformPoint(_spline.Evaluate(percent));
}

Vector3 SplineComputer::EvaluateTangent(double percent) const {
    // Normalizing comes after the transform because scale changes a vector's length.
    return transform().TransformVector(_spline.Tangent(percent)).Normalized();
}

}  // namespace engine
