/*
 * Turns control points into cubic segments and a table of cumulative arc lengths, then answers
 * queries from those two. Changing the points or the closed flag runs Rebuild, which derives
 * everything again. Evaluate and Tangent pass a fraction of the length to Locate, which returns a
 * segment and its local parameter. With fewer than two distinct points there are no segments, and
 * both queries must handle that before calling Locate.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Rebuild lays out the distance table with this step count and Locate divides by it to find the
// segment, so both must use the same value.
constexpr int kStepsPerSegment = 32;
constexpr float kSamePoint = 1e-5f;

bool Finite(const Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Centripetal knot interval between two distinct points.
double Knot(const Vector3& a, const Vector3& b) {
    // The square root of the distance is what makes the curve centripetal: points 4 apart get an
    // interval of 2.
    return std::sqrt(static_cast<double>(Vector3::Distance(a, b)));
}

Vector3 Scaled(const Vector3& v, double s) {
    return v * static_cast<float>(s);
}

}  // namespace

Vector3 Spline::Segment::Position(double u) const {
    const float t = static_cast<float>(u);
    return a + t * (b + t * (c + t * d));
}

Vector3 Spline::Segment::Derivative(double u) const {
    const float t = static_cast<float>(u);
    return b + t * (2.0f * c + 3.0f * t * d);
}

double Spline::Segment::Speed(double u) const {
    return Derivative(u).Magnitude();
}

double Spline::Segment::LengthBetween(double u0, double u1) const {
    // 5-point Gauss-Legendre on [u0, u1].
    static constexpr std::array<double, 5> kNodes{0.0, -0.5384693101056831, 0.5384693101056831,
                                                  -0.9061798459386640, 0.9061798459386640};
    // The weights sum to 2, the width of the reference interval -1..1, so scaling by half the real
    // interval gives speed times (u1 - u0) when the speed is constant.
    static constexpr std::array<double, 5> kWeights{
        0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891, 0.2369268850561891};
    const double half = 0.5 * (u1 - u0);
    const double mid = 0.5 * (u1 + u0);
    double sum = 0;
    for (std::size_t i = 0; i < kNodes.size(); ++i) sum += kWeights[i] * Speed(mid + half * kNodes[i]);
    return sum * half;
}

Spline::Spline(std::vector<Vector3> points, bool closed) {
    // If the points are refused, the spline stays empty and open, whatever was passed for closed.
    SetPoints(std::move(points), closed);
}

bool Spline::SetPoints(std::vector<Vector3> points, bool closed) {
    // All points are checked before any member changes, so a refusal leaves the old curve whole.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!Finite(points[i])) {
            log::Error("Spline::SetPoints: point {} is not finite; the previous {} points are kept", i,
                       _points.size());
            return false;
        }
    }
    _points = std::move(points);
    _closed = closed;
    Rebuild();
    return true;
}

void Spline::SetClosed(bool closed) {
    if (closed == _closed) return;
    _closed = closed;
    Rebuild();
}

void Spline::Rebuild() {
    // Neighbouring duplicates are dropped because a zero distance would give a zero knot interval,
    // which Rebuild divides by.
    _curvePoints.clear();
    for (const Vector3& p : _points)
        if (_curvePoints.empty() || !Vector3::Approximately(p, _curvePoints.back(), kSamePoint))
            _curvePoints.push_back(p);
    if (_closed && _curvePoints.size() > 1 &&
        Vector3::Approximately(_curvePoints.front(), _curvePoints.back(), kSamePoint))
        _curvePoints.pop_back();

    // Cleared before the early return, so a path reduced to one point keeps no segments or length
    // from its earlier shape.
    _segments.clear();
    _distance.clear();
    _length = 0;
    const std::size_t n = _curvePoints.size();
    if (n < 2) return;

    // Point i of the curve, with the neighbours beyond the ends of an open path mirrored.
    auto at = [&](std::ptrdiff_t i) -> Vector3 {
        const auto count = static_cast<std::ptrdiff_t>(n);
        // The second remainder handles negative indices: with four points, -1 becomes 3.
        if (_closed) return _curvePoints[static_cast<std::size_t>(((i % count) + count) % count)];
        if (i < 0) return 2.0f * _curvePoints[0] - _curvePoints[1];
        if (i >= count) return 2.0f * _curvePoints[n - 1] - _curvePoints[n - 2];
        return _curvePoints[static_cast<std::size_t>(i)];
    };

    // A closed path has one more segment, from the last point back to the first.
    const std::size_t segmentCount = _closed ? n : n - 1;
    _segments.reserve(segmentCount);
    for (std::size_t s = 0; s < segmentCount; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        const Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const double t01 = Knot(p0, p1), t12 = Knot(p1, p2), t23 = Knot(p2, p3);
        // Tangents of the non-uniform Catmull-Rom curve at p1 and p2, scaled to u in [0, 1].
        const Vector3 m1 = Scaled(
            Scaled(p1 - p0, 1.0 / t01) - Scaled(p2 - p0, 1.0 / (t01 + t12)) + Scaled(p2 - p1, 1.0 / t12),
            t12);
        const Vector3 m2 = Scaled(
            Scaled(p2 - p1, 1.0 / t12) - Scaled(p3 - p1, 1.0 / (t12 + t23)) + Scaled(p3 - p2, 1.0 / t23),
            t12);
        // Cubic Hermite coefficients. At u = 0 they give p1 with slope m1; at u = 1 they add up to
        // p2 with slope m2, so neighbouring segments meet at the control points.
        _segments.push_back({p1, m1, 3.0f * (p2 - p1) - 2.0f * m1 - m2, 2.0f * (p1 - p2) + m1 + m2});
    }

    _distance.reserve(segmentCount * kStepsPerSegment + 1);
    // The leading 0 gives the table one entry more than there are steps: three segments make 97
    // entries.
    _distance.push_back(0);
    for (const Segment& segment : _segments) {
        for (int j = 0; j < kStepsPerSegment; ++j) {
            const double u0 = static_cast<double>(j) / kStepsPerSegment;
            const double u1 = static_cast<double>(j + 1) / kStepsPerSegment;
            _distance.push_back(_distance.back() + segment.LengthBetween(u0, u1));
        }
    }
    _length = _distance.back();
}

Spline::Location Spline::Locate(double percent) const {
    const double fraction = std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 1.0);
    const double target = fraction * _length;
    // The step whose span holds the target distance.
    const auto upper = std::upper_bound(_distance.begin(), _distance.end(), target);
    std::size_t step =
        upper == _distance.begin() ? 0 : static_cast<std::size_t>(upper - _distance.begin()) - 1;
    // At the full length no boundary lies beyond the target, and the index would point at the
    // final entry, which starts no step. It is moved back to the last step.
    step = std::min(step, _distance.size() - 2);
    // Step 70 falls in segment 2 as its local step 6, so u0 is 6/32 = 0.1875.
    const std::size_t segment = step / kStepsPerSegment;
    const double u0 = static_cast<double>(step % kStepsPerSegment) / kStepsPerSegment;
    const double u1 = u0 + 1.0 / kStepsPerSegment;
    const double d0 = _distance[step];
    const double span = _distance[step + 1] - d0;
    // First guess, treating speed as constant within the step. A step of zero length keeps its
    // start.
    double u = span > 0 ? u0 + (target - d0) / span * (u1 - u0) : u0;
    const Segment& s = _segments[segment];
    for (int i = 0; i < 2; ++i) {
        const double speed = s.Speed(u);
        if (speed <= 0) break;
        // Arc length grows with u at the rate of the speed, so the remaining distance error
        // divided by speed is the correction. Clamping keeps the result inside the step that was
        // found.
        u = std::clamp(u - (d0 + s.LengthBetween(u0, u) - target) / speed, u0, u1);
    }
    return {segment, u};
}

Vector3 Spline::Evaluate(double percent) const {
    // Without segments there is at most one distinct point, and Locate cannot index its table.
    if (_segments.empty()) return _curvePoints.empty() ? Vector3::zero : _curvePoints.front();
    const Location at = Locate(percent);
    return _segments[at.segment].Position(at.u);
}

Vector3 Spline::Tangent(double percent) const {
    if (_segments.empty()) return Vector3::zero;
    const Location at = Locate(percent);
    const Segment& s = _segments[at.segment];
    const Vector3 direction = s.Derivative(at.u).Normalized();
    // A zero derivative has no direction to normalise, so only a nonzero result is returned here.
    if (direction != Vector3::zero) return direction;
    // A stationary point inside a segment: travel along its chord.
    return (s.Position(1.0) - s.a).Normalized();
}

}  // namespace engine
