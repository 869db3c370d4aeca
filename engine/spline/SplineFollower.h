#pragma once
// Keeps its object on a SplineComputer's path at a fraction of the path's length.
//
// - SetPercent clamps to [0, 1] (a NaN is logged and ignored) and places the object at once, so
//   a tween writing the fraction every step moves the object in the same step. SetSpline and
//   SetOffset place it at once too.
// - Each LateUpdate (while active and enabled) the object is placed again if the path moved or
//   its points changed since the last placement; otherwise its pose is left alone.
// - Placement sets the world pose: position = the path point + rotation * offset, rotation =
//   LookRotation(tangent, world up), i.e. forward along the direction of travel (toward
//   fraction 1) and up as close to world up as the tangent allows. Where the tangent is
//   vertical, the rotation is the shortest turn from world forward onto it; where the path has
//   no tangent (fewer than two distinct points), the rotation is left as it is.
// - The offset is in the placed frame: x to the path's right, y up, z along the path.
// - Without a path (none set, or destroyed) the fraction is kept and nothing is placed.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class SplineComputer;

class SplineFollower final : public Component {
public:
    void SetSpline(SplineComputer* spline);
    SplineComputer* GetSpline() const { return _spline.Get(); }

    void SetPercent(double percent);
    double Percent() const { return _percent; }

    void SetOffset(const Vector3& offset);
    const Vector3& Offset() const { return _offset; }

protected:
    void LateUpdate() override;

private:
    void Place();

    Ref<SplineComputer> _spline;
    double _percent = 0;
    Vector3 _offset = Vector3::zero;
    // What the last placement was computed from.
    Matrix4x4 _placedMatrix;
    std::uint64_t _placedVersion = 0;
};

}  // namespace engine
