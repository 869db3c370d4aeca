/*
 * Finds where a ray segment enters a single shape, choosing the method by Bullet's shape type.
 * Spheres are solved in world space; for boxes and capsules the ray is first moved into the
 * shape's local frame, and the resulting normal is turned back to world space. The direction is
 * never normalised: it is the whole vector from start to end, so the t that a solver returns is
 * already the fraction of the segment. Other shapes go to Bullet through FallbackResult. The
 * caller's hit is written only on success.
 */
#include "engine/physics/internal/RayTests.h"

#include <cmath>

namespace engine::physics_detail {

namespace {

// First entry t >= 0 of the ray o + t d into the sphere (c, r); false from inside or on a miss.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
    // Solves a t^2 + 2 b t + k = 0 for its smaller root. With o = (-5,0,0), d = (10,0,0) and r = 1
    // around the origin: k = 24, a = 100, b = -50, disc = 100, so t = (50 - 10) / 100 = 0.4, which
    // is x = -1.
    const btVector3 m = o - c;
    const btScalar k = m.dot(m) - r * r;
    if (k <= 0) return false;  // starts inside
    const btScalar a = d.dot(d);
    const btScalar b = m.dot(d);
    if (b >= 0 || a <= 0) return false;  // pointing away
    const btScalar disc = b * b - a * k;
    if (disc < 0) return false;
    t = (-b - std::sqrt(disc)) / a;
    return t >= 0;
}

bool RayBox(const btVector3& o, const btVector3& d, const btVector3& half, btScalar maxT, btScalar& t,
            btVector3& normal) {
    btScalar tNear = -BT_LARGE_FLOAT, tFar = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, and the ray either stays between
        // them or misses the box.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        btScalar t1 = (-half[i] - o[i]) / d[i];
        btScalar t2 = (half[i] - o[i]) / d[i];
        btScalar s = -1;  // the face entered at t1: -x when moving towards +x
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (axis < 0 || tNear < 0 || tNear > maxT) return false;  // inside, behind or too far
    t = tNear;
    normal = btVector3(0, 0, 0);
    normal[axis] = sign;
    return true;
}

bool RayCapsule(const btVector3& o, const btVector3& d, int upAxis, btScalar halfHeight, btScalar radius,
                btScalar maxT, btScalar& t, btVector3& normal) {
    btVector3 top(0, 0, 0);
    top[upAxis] = halfHeight;
    const btVector3 a = -top, n = top * 2;  // the axis segment a .. a + n
    const btScalar nn = n.dot(n);
    // Inside: closer to the segment than the radius.
    const btScalar s0 = nn > 0 ? btClamped((o - a).dot(n) / nn, btScalar(0), btScalar(1)) : 0;
    if ((o - (a + n * s0)).length2() <= radius * radius) return false;

    bool found = false;
    btScalar best = maxT;
    // Because best starts at maxT, this one comparison enforces the caller's limit and picks the
    // nearest candidate. An end sphere entered from within the cylinder loses to the earlier hit
    // on the side.
    auto take = [&](btScalar candidate, const btVector3& centre) {
        if (candidate <= best) {
            best = candidate;
            normal = ((o + d * candidate) - centre).normalized();
            found = true;
        }
    };
    // The side of the cylinder between the caps.
    if (nn > 0) {
        const btVector3 m = o - a;
        const btScalar md = m.dot(n), nd = d.dot(n), dd = d.dot(d);
        // Both sides of the quadratic are scaled by nn, which avoids normalising the axis. qa goes
        // to zero for a ray along the axis, which can then only meet the end spheres.
        const btScalar qa = nn * dd - nd * nd;
        const btScalar k = m.dot(m) - radius * radius;
        const btScalar qc = nn * k - md * md;
        if (qa > 1e-12f && qc > 0) {  // not parallel, starting outside the infinite cylinder
            const btScalar qb = nn * m.dot(d) - nd * md;
            const btScalar disc = qb * qb - qa * qc;
            if (disc >= 0) {
                const btScalar tc = (-qb - std::sqrt(disc)) / qa;
                const btScalar s = (md + tc * nd) / nn;
                if (tc >= 0 && s >= 0 && s <= 1) take(tc, a + n * s);
            }
        }
    }
    // The two end spheres.
    btScalar ts;
    if (RaySphere(o, d, a, radius, ts)) take(ts, a);
    if (RaySphere(o, d, a + n, radius, ts)) take(ts, a + n);
    if (found) t = best;
    return found;
}

// Bullet's single-object test, for every other shape.
struct FallbackResult final : btCollisionWorld::RayResultCallback {
    btVector3 normal{0, 0, 0};
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            normal = normalInWorldSpace
                         ? r.m_hitNormalLocal
                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        }
        return m_closestHitFraction;
    }
};

}  // namespace

bool RayTestShape(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                  const btCollisionShape& shape, const btTransform& pose, btScalar maxFraction, RayHit& hit) {
    const int type = shape.getShapeType();
    if (type == SPHERE_SHAPE_PROXYTYPE) {
        const auto& sphere = static_cast<const btSphereShape&>(shape);
        btScalar t;
        if (!RaySphere(from, to - from, pose.getOrigin(), sphere.getRadius(), t) || t > maxFraction)
            return false;
        hit.fraction = t;
        hit.normal = (from.lerp(to, t) - pose.getOrigin()).normalized();
        return true;
    }
    if (type == BOX_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE) {
        const btTransform toLocal = pose.inverse();
        const btVector3 o = toLocal(from);
        const btVector3 d = toLocal.getBasis() * (to - from);
        btScalar t;
        btVector3 n;
        bool found;
        if (type == BOX_SHAPE_PROXYTYPE) {
            // The extents must include the margin, since Bullet stores a box's half extents
            // already reduced by it.
            found = RayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(),
                           maxFraction, t, n);
        } else {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            found = RayCapsule(o, d, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(),
                               maxFraction, t, n);
        }
        if (!found) return false;
        hit.fraction = t;
        hit.normal = pose.getBasis() * n;
        return true;
    }
    FallbackResult result;
    // Set before the test so that Bullet skips anything at or beyond the limit; hasHit() then
    // tells whether something nearer was recorded.
    result.m_closestHitFraction = maxFraction;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(&object), &shape, pose, result);
    if (!result.hasHit()) return false;
    hit.fraction = result.m_closestHitFraction;
    hit.normal = result.normal;
    return true;
}

}  // namespace engine::physics_detail
