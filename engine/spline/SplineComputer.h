#pragma once
// A spline path on a game object: the control points are in the object's local space, so the
// path moves, turns and scales with the object. Followers (SplineFollower) place their objects
// on it.
//
// - Fractions of the path are fractions of its local arc length. Under a uniform scale that is
//   the same as the world arc length; under a non-uniform scale the world positions are still
//   exact points of the scaled curve, but equal fractions are no longer exactly equal world
//   distances.
// - Version() changes whenever the points or the closed flag change, so followers know when to
//   place their objects again.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/spline/Spline.h"

namespace engine {

class SplineComputer final : public Component {
public:
    // Local-space points; false (logged, nothing changed) when a point is not finite.
    bool SetPoints(std::vector<Vector3> localPoints, bool closed = false);
    void SetClosed(bool closed);
    const Spline& LocalSpline() const { return _spline; }

    // World-space point and unit tangent at `percent` of the path (clamped to [0, 1]).
    Vector3 EvaluatePosition(double percent) const;
    Vector3 EvaluateTangent(double percent) const;

    std::uint64_t Version() const { return _version; }

private:
    Spline _spline;
    std::uint64_t _version = 0;
};

}  // namespace engine
