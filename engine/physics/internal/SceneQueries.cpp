// Ray, sphere-sweep and overlap queries against the Bullet world, filtered per collider.

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/RayTests.h"
#include "engine/physics/internal/SteppedWorld.h"

namespace engine::physics_detail {

struct QueryAccess {
    static void SetCollider(RaycastHit& hit, Collider& collider) { hit._collider = Ref<Collider>(collider); }
};

namespace {

// Cheap test per Bullet object before any shape is looked at.
bool ObjectPasses(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    // A coarse test on the body's summary, which may let through more than the filter wants. A
    // body with colliders on layers 3 and 5 has layers = 0x28 and passes a filter for layer 3
    // alone (0x08); EntryPasses must still reject the collider on layer 5.
    const Body* body = BulletScene::BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!body || (body->layers & filter.layers) == 0) return false;
    return filter.triggers || body->hasSolid;
}

// The exact test for one collider. A null entry is rejected here, so callers can pass on a failed
// lookup unchecked.
bool EntryPasses(const ColliderEntry* entry, const QueryFilter& filter) {
    return entry && ((filter.layers >> entry->layer) & 1u) && (filter.triggers || !entry->trigger);
}

// For a compound, Bullet reports the child index in m_triangleIndex. Without shape info the result
// is -1, meaning no particular child.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// A null entry means nothing was hit. Rays leave point at zero, as their callers compute it from
// the fraction; the sphere sweep fills it in.
struct FoundHit {
    ColliderEntry* entry = nullptr;
    float fraction = 1.0f;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

// Walks the broadphase along the ray and tests each candidate collider itself (RayTests.h):
// the nearest accepted hit, or (all = true) the nearest hit of every accepted collider.
class RayQuery final : public btBroadphaseRayCallback {
public:
    RayQuery(const btVector3& from, const btVector3& to, const QueryFilter& filter, bool all)
        : _from(from), _to(to), _filter(filter), _all(all) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // Bullet's box test multiplies by these inverses, so an axis without movement gets a
            // huge finite value instead of a division by zero.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // The length of the segment, because direction has unit length; the broadphase goes no
        // farther than this.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!ObjectPasses(proxy, _filter)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            // Each child is tested on its own, at its world pose, so one body can yield hits for
            // several colliders.
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                Test(*object, *compound->getChildShape(i),
                     object->getWorldTransform() * compound->getChildTransform(i));
        } else {
            Test(*object, *shape, object->getWorldTransform());
        }
        return true;
    }

    FoundHit nearest;
    std::vector<FoundHit> hits;

private:
    void Test(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose) {
        // Relies on the user pointer of every shape being its ColliderEntry or null.
        auto* entry = static_cast<ColliderEntry*>(shape.getUserPointer());
        if (!EntryPasses(entry, _filter)) return;
        RayHit hit;
        // When only the nearest hit is wanted, the limit shrinks with each hit and later shapes
        // are rejected early. When all are wanted it stays at the full segment, since a collider
        // behind another one must still be reported.
        const btScalar limit = _all ? btScalar(1) : nearest.fraction;
        if (!RayTestShape(_from, _to, object, shape, pose, limit, hit)) return;
        if (!_all) {
            nearest = FoundHit{entry, hit.fraction, hit.normal, {}};
            return;
        }
        // Keeps one hit per collider, the nearest, even if the collider is tested more than once.
        auto it = std::find_if(hits.begin(), hits.end(), [&](const FoundHit& h) { return h.entry == entry; });
        if (it == hits.end())
            hits.push_back(FoundHit{entry, hit.fraction, hit.normal, {}});
        else if (hit.fraction < it->fraction)
            *it = FoundHit{entry, hit.fraction, hit.normal, {}};
    }

    btVector3 _from, _to;
    QueryFilter _filter;
    bool _all;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCallback(const QueryFilter& filter) : _filter(filter) {}

    // Replaces Bullet's own group and mask check, so the query filter alone decides which objects
    // are swept against.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectPasses(proxy, _filter); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Colliders the sphere overlaps where it starts are not hits.
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        const Body* body = BulletScene::BodyOf(result.m_hitCollisionObject);
        ColliderEntry* entry =
            body ? BulletScene::EntryForChild(*body, ChildIndex(result.m_localShapeInfo)) : nullptr;
        // Returning the unchanged fraction drops this hit without shortening the sweep, so an
        // accepted collider farther along is still found.
        if (!EntryPasses(entry, _filter)) return m_closestHitFraction;
        if (result.m_hitFraction <= m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            const btVector3 normal =
                normalInWorldSpace
                    ? result.m_hitNormalLocal
                    : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            nearest = FoundHit{entry, result.m_hitFraction, normal, result.m_hitPointLocal};
        }
        return m_closestHitFraction;
    }

    FoundHit nearest;

private:
    QueryFilter _filter;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject& query)
        : _filter(filter), _query(query) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return ObjectPasses(proxy, _filter); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                             const btCollisionObjectWrapper* wrapper1, int, int) override {
        if (point.getDistance() > 0.0f) return 0;
        // Bullet may hand over the two objects in either order, so the query object is recognised
        // by its address.
        const btCollisionObjectWrapper* other =
            wrapper0->getCollisionObject() == &_query ? wrapper1 : wrapper0;
        const ColliderEntry* entry = BulletScene::EntryOf(other);
        if (!EntryPasses(entry, _filter)) return 0;
        // A collider usually produces several contact points but is listed once, in the order of
        // its first contact.
        if (std::find(found.begin(), found.end(), entry->collider) == found.end())
            found.push_back(entry->collider);
        return 0;
    }

    std::vector<Collider*> found;

private:
    QueryFilter _filter;
    const btCollisionObject& _query;
};

}  // namespace

namespace {
// How far a ray needs to go to leave everything in the world; 0 for an empty world.
float Reach(btBroadphaseInterface& broadphase, const btCollisionWorld& world, const Vector3& origin) {
    if (world.getNumCollisionObjects() == 0) return 0.0f;
    btVector3 lo, hi;
    // Takes the larger distance to the two bounds on each axis, which leads to the farthest
    // corner. With bounds of -10 to 10 and an origin at (20,0,0) that is (30,10,10), about 33.2
    // long, plus 1 of slack. This turns an infinite maxDistance into a segment with a finite end.
    broadphase.getBroadphaseAabb(lo, hi);
    const btVector3 o = ToBt(origin);
    btVector3 far;
    for (int axis = 0; axis < 3; ++axis)
        far[axis] = std::max(std::fabs(lo[axis] - o[axis]), std::fabs(hi[axis] - o[axis]));
    return far.length() + 1.0f;
}

void FillHit(RaycastHit& hit, const FoundHit& found, const btVector3& point, float distance) {
    hit.point = FromBt(point);
    // A zero normal is passed on as it is, because normalising it would divide by zero.
    hit.normal = FromBt(found.normal.length2() > 0.0f ? found.normal.normalized() : found.normal);
    hit.distance = distance;
    QueryAccess::SetCollider(hit, *found.entry->collider);
}
}  // namespace

bool BulletScene::Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter,
                          RaycastHit* hit) {
    Flush();
    const float length = std::min(maxDistance, Reach(*_broadphase, *_world, origin));
    // Written as a negation so that NaN is refused along with zero, negative distances and an
    // empty world.
    if (!(length > 0.0f)) return false;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction.Normalized() * length);
    RayQuery query(from, to, filter, false);
    _broadphase->rayTest(from, to, query);
    if (!query.nearest.entry) return false;
    if (hit) {
        const float fraction = query.nearest.fraction;
        // The segment is length units long, so a fraction of 0.25 on a length of 40 is a distance
        // of 10.
        FillHit(*hit, query.nearest, from.lerp(to, fraction), fraction * length);
    }
    return true;
}

std::vector<RaycastHit> BulletScene::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                QueryFilter filter) {
    Flush();
    std::vector<RaycastHit> out;
    const float length = std::min(maxDistance, Reach(*_broadphase, *_world, origin));
    if (!(length > 0.0f)) return out;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction.Normalized() * length);
    RayQuery query(from, to, filter, true);
    _broadphase->rayTest(from, to, query);
    // The broadphase visits objects in no useful order. Colliders hit at the same fraction stay in
    // the order they were found.
    std::stable_sort(query.hits.begin(), query.hits.end(),
                     [](const FoundHit& a, const FoundHit& b) { return a.fraction < b.fraction; });
    out.resize(query.hits.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float fraction = query.hits[i].fraction;
        FillHit(out[i], query.hits[i], from.lerp(to, fraction), fraction * length);
    }
    return out;
}

bool BulletScene::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                             QueryFilter filter, RaycastHit* hit) {
    Flush();
    // The radius is added because the sphere's centre may have to travel that much farther than a
    // ray.
    const float length = std::min(maxDistance, Reach(*_broadphase, *_world, origin) + radius);
    if (!(length > 0.0f)) return false;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction.Normalized() * length);
    btSphereShape sphere(radius);
    SweepCallback callback(filter);
    _world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                            btTransform(btQuaternion::getIdentity(), to), callback, 0.0f);
    if (!callback.nearest.entry) return false;
    // The point is the contact Bullet reported, not a position on the path of the centre; the
    // distance is how far the centre travelled.
    if (hit) FillHit(*hit, callback.nearest, callback.nearest.point, callback.nearest.fraction * length);
    return true;
}

std::vector<Collider*> BulletScene::Overlap(const btConvexShape& shape, const btTransform& pose,
                                            QueryFilter filter) {
    Flush();
    // A temporary object that is never added to the world. It keeps a pointer to the caller's
    // shape, which is fine as both are used only within this call.
    btCollisionObject query;
    query.setCollisionShape(const_cast<btConvexShape*>(&shape));
    query.setWorldTransform(pose);
    OverlapCallback callback(filter, query);
    _world->contactTest(&query, callback);
    // The vector is a member of callback, so without the move it would be copied on return.
    return std::move(callback.found);
}

}  // namespace engine::physics_detail
