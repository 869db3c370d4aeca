/*
 * Draws one random start point and unit direction for a new particle. The radius scales positions
 * only, while the shape's scale is applied to both position and direction at the end. The two
 * helpers pick a random direction when a point lies too close to the centre to define one.
 */
#include "engine/particles/ParticleShape.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::particles_detail {

namespace {

// A unit direction in the xy plane, from a point in it (random when the point is the centre).
Vector3 Radial(Vector2 p, RandomSource& random) {
    Vector3 d(p.x, p.y, 0.0f);
    if (d.SqrMagnitude() > 1e-12f) return d.Normalized();
    const float a = random.Range(0.0f, 2.0f * Mathf::PI);
    return {std::cos(a), std::sin(a), 0.0f};
}

Vector3 Outward(Vector3 p, RandomSource& random) {
    return p.SqrMagnitude() > 1e-12f ? p.Normalized() : random.OnUnitSphere();
}

}  // namespace

ShapeSample SampleShape(const ShapeModule& shape, RandomSource& random) {
    if (!shape.enabled) return {Vector3::zero, Vector3::forward};
    const float radius = std::max(0.0f, shape.radius);
    ShapeSample s{Vector3::zero, Vector3::forward};
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere: {
            const Vector3 p = random.InsideUnitSphere();
            s = {p * radius, Outward(p, random)};
            break;
        }
        case ParticleSystemShapeType::Hemisphere: {
            Vector3 p = random.InsideUnitSphere();
            p.z = std::fabs(p.z);
            Vector3 d = Outward(p, random);
            // Folded again because Outward returns a random direction when p is at the centre, and
            // that one may point towards -z.
            d.z = std::fabs(d.z);
            s = {p * radius, d};
            break;
        }
        case ParticleSystemShapeType::Cone: {
            const Vector2 p = random.InsideUnitCircle();
            const Vector3 out = Radial(p, random);
            // The tilt grows with distance from the axis: angle 30 at half the radius gives 15
            // degrees. It uses p before the radius is applied, so a radius of 0 still gives the
            // full fan of directions.
            const float spread = Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * p.Magnitude();
            s = {Vector3(p.x, p.y, 0.0f) * radius,
                 Vector3(out.x * std::sin(spread), out.y * std::sin(spread), std::cos(spread))};
            break;
        }
        case ParticleSystemShapeType::Box: {
            const Vector3 p(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f));
            s = {p, Vector3::forward};
            break;
        }
        case ParticleSystemShapeType::Circle: {
            const Vector2 p = random.InsideUnitCircle();
            s = {Vector3(p.x, p.y, 0.0f) * radius, Radial(p, random)};
            break;
        }
    }
    s.position = Vector3::Scale(s.position, shape.scale);
    const Vector3 stretched = Vector3::Scale(s.direction, shape.scale);
    // A scale that flattens the direction to zero leaves it unscaled, since a zero vector cannot
    // be normalized.
    if (stretched.SqrMagnitude() > 1e-12f) s.direction = stretched.Normalized();
    return s;
}

}  // namespace engine::particles_detail
