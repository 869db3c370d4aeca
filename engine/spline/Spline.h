#pragma once
// A smooth path through control points: a centripetal Catmull-Rom spline (alpha 0.5), open or
// closed, parametrised by arc length, so Evaluate(0.5) is the point halfway along the path's
// length whatever the spacing of the points.
//
// - The curve passes through every control point. Centripetal knots (rather than uniform ones)
//   keep unevenly spaced points from producing loops, cusps or overshoot.
// - Open paths start at the first point and end at the last; their end segments use a mirrored
//   neighbour (2 * p0 - p1), so a path through collinear points is that straight line. Closed
//   paths join the last point back to the first smoothly.
// - Consecutive points closer than 1e-5 (and, when closed, a last point equal to the first)
//   count once for the curve; Points() still returns the list as given.
// - Fractions are clamped to [0, 1] (NaN counts as 0), also on closed paths, where 0 and 1 are
//   the same point; wrapping, where wanted, is the caller's choice.
// - Arc length: each segment is split into 32 steps whose lengths come from 5-point
//   Gauss-Legendre quadrature; a fraction is located by a binary search over the steps and two
//   Newton steps inside one, so positions along the path are accurate to about 1e-6 of its
//   length.
// - Degenerate paths: no point gives the origin, one point gives that point; both have length 0
//   and a zero tangent. Tangent() is a unit vector otherwise.
// - SetPoints with a NaN or infinite coordinate logs an error and keeps the previous points.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vector3> points, bool closed = false);

    // False (logged, nothing changed) when a point is not finite.
    bool SetPoints(std::vector<Vector3> points, bool closed);
    bool SetPoints(std::vector<Vector3> points) { return SetPoints(std::move(points), _closed); }
    void SetClosed(bool closed);

    const std::vector<Vector3>& Points() const { return _points; }
    bool Closed() const { return _closed; }

    // Total length of the curve.
    float Length() const { return static_cast<float>(_length); }
    // The point at `percent` of the length from the start.
    Vector3 Evaluate(double percent) const;
    // The unit direction of travel at `percent`.
    Vector3 Tangent(double percent) const;

private:
    // p(u) = a + u (b + u (c + u d)), u in [0, 1].
    struct Segment {
        Vector3 a, b, c, d;
        Vector3 Position(double u) const;
        Vector3 Derivative(double u) const;
        double Speed(double u) const;
        double LengthBetween(double u0, double u1) const;
    };
    struct Location {
        std::size_t segment;
        double u;
    };

    void Rebuild();
    Location Locate(double percent) const;

    std::vector<Vector3> _points;
    bool _closed = false;
    std::vector<Vector3> _curvePoints;  // distinct points the curve runs through
    std::vector<Segment> _segments;
    std::vector<double> _distance;  // arc length at each step boundary, segment by segment
    double _length = 0;
};

}  // namespace engine
