// Raycast, RaycastAll, SphereCast and the overlap queries: nearest hits, distances, masks,
// triggers, compound children and meshes.

#include <gmock/gmock.h>

#include "engine/log/LogCapture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/MathAssertions.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Keeps the order of the query result. Tests that expect several overlaps compare without order,
// so they do not depend on how the query lists them.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders) out.push_back(c->gameObject().Name());
    return out;
}

// Along +z from the origin: a trigger at z = 3, a box at z = 5, a box on layer 8 at z = 10.
class Queries : public PhysicsTest {
protected:
    // All three are unit boxes, so their front faces are half a unit nearer than their centres:
    // 2.5, 4.5 and 9.5. The distances expected in the tests below come from these faces, and
    // moving a box means recomputing them.
    Queries() {
        MakeBox("trigger", BodyKind::Static, Vector3(0, 0, 3), Vector3::one, true);
        MakeBox("near", BodyKind::Static, Vector3(0, 0, 5));
        MakeBox("far", BodyKind::Static, Vector3(0, 0, 10)).SetLayer(8);
    }
};

TEST_F(Queries, RaycastReportsTheNearestHitThroughMasksTriggersAndDistances) {
    struct Case {
        const char* name;
        float maxDistance;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // The length rows bracket the near box's face at 4.5: a ray of 4.0 ends before it, one of 4.6
    // passes it by 0.1. Both ignore triggers, since otherwise the trigger at 2.5 would answer
    // first. The first row shows that UseGlobal, as the tests leave it, reports triggers.
    const Case cases[] = {
        {"default", Mathf::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
         "trigger", 2.5f},
        {"triggers ignored", Mathf::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore,
         "near", 4.5f},
        {"layer 8 only", Mathf::Infinity, LayerMask::Of(8), QueryTriggerInteraction::Collide, "far", 9.5f},
        {"too short", 4.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore, nullptr, 0},
        {"just long enough", 4.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore, "near", 4.5f},
        {"no layers", Mathf::Infinity, LayerMask::Nothing(), QueryTriggerInteraction::Collide, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found =
            Physics::Raycast(Ray(Vector3::zero, Vector3::forward), hit, c.maxDistance, c.mask, c.triggers);
        // The overload without a hit record must give the same answer for the same arguments.
        EXPECT_EQ(Physics::Raycast(Ray(Vector3::zero, Vector3::forward), c.maxDistance, c.mask, c.triggers),
                  found);
        // Fatal, because the checks below read the collider of the hit and compare it with a name
        // that is null in the rows without a hit.
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider()->gameObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        ExpectNear(hit.point, Vector3(0, 0, c.distance), 1e-3f);
        ExpectNear(hit.normal, Vector3::back, 1e-3f);
        // MakeBox adds no Rigidbody to a static box, so there is no body to report and the hit's
        // transform is the collider's own. On a compound with a body it is the body's transform
        // instead.
        EXPECT_EQ(hit.rigidbody(), nullptr);
        EXPECT_EQ(hit.transform(), &hit.collider()->transform());
    }
}

TEST_F(Queries, RaycastAllReturnsEveryColliderOnceSortedByDistance) {
    // Starting at z = -20 adds 20 to each face distance: 22.5, 24.5 and 29.5.
    const auto hits =
        Physics::RaycastAll(Vector3(0, 0, -20), Vector3::forward, Mathf::Infinity, Physics::AllLayers);
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const auto& h : hits) {
        names.push_back(h.collider()->gameObject().Name());
        distances.push_back(h.distance);
    }
    // ElementsAre checks order and length together, so a collider reported twice fails here as
    // well as a wrong order.
    EXPECT_THAT(names, ElementsAre("trigger", "near", "far"));
    EXPECT_NEAR(distances[0], 22.5f, 1e-3f);
    EXPECT_NEAR(distances[1], 24.5f, 1e-3f);
    EXPECT_NEAR(distances[2], 29.5f, 1e-3f);
    // A length of 23 reaches the trigger at 22.5 but not the near box at 24.5. With triggers
    // ignored nothing is left.
    EXPECT_EQ(Physics::RaycastAll(Vector3(0, 0, -20), Vector3::forward, 23.0f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore)
                  .size(),
              0u);
}

// The ray starts at the centre of the near box and must pass out through its far side without a
// hit. The next collider on the line is the far box.
TEST_F(Queries, ARayStartingInsideAColliderDoesNotHitIt) {
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(Vector3(0, 0, 5), Vector3::forward, hit, Mathf::Infinity, Physics::AllLayers));
    EXPECT_EQ(hit.collider()->gameObject().Name(), "far");
}

TEST_F(Queries, SphereCastHitsWhatTheRayMisses) {
    // A ray at x = 0.9 passes beside the boxes; a sphere of radius 0.5 grazes the near box's face.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0.9f, 0, 0), Vector3::forward, hit));
    // The sphere's centre runs 0.4 beside the box edge (0.9 - 0.5). With radius 0.5 it touches
    // when the centre is sqrt(0.25 - 0.16) = 0.3 before the face, so the distance travelled is 4.5
    // - 0.3 = 4.2.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.9f, 0, 0), 0.5f, Vector3::forward, hit, Mathf::Infinity,
                                    Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider()->gameObject().Name(), "near");
    // The sphere meets the face's edge x = 0.5 when its centre is 0.3 in front of it (a little
    // later: box edges are rounded by the collision margin).
    EXPECT_NEAR(hit.distance, 4.2f, 0.04f);
    // The hit point lies on the box's face, while the distance measures how far the sphere's
    // centre has moved; the two differ by the 0.3 above.
    EXPECT_NEAR(hit.point.z, 4.5f, 0.02f);
    // A cast of 4.0 stops short of the 4.2 needed for contact.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.9f, 0, 0), 0.5f, Vector3::forward, hit, 4.0f,
                                     Physics::AllLayers, QueryTriggerInteraction::Ignore));
}

TEST_F(Queries, OverlapsFindEveryColliderInTheVolume) {
    // The gap between the trigger (ends at z = 3.5) and the near box (starts at 4.5) has its
    // middle at z = 4, so a sphere there needs a radius of more than 0.5 to touch either. 1.2
    // reaches both and 0.4 reaches neither.
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(0, 0, 4), 1.2f)),
                UnorderedElementsAre("trigger", "near"));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(0, 0, 4), 1.2f, Physics::AllLayers,
                                             QueryTriggerInteraction::Ignore)),
                ElementsAre("near"));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 4), 0.4f).empty());  // between the two
    // This sphere spans z = -2.5 to 17.5 and touches all three boxes, so the mask alone picks the
    // far one.
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(0, 0, 7.5f), 10.0f, LayerMask::Of(8))),
                ElementsAre("far"));

    // A thin box reaching from z = 2 to z = 11 along +z, and the same box turned across the line.
    EXPECT_THAT(Names(Physics::OverlapBox(Vector3(0, 0, 6.5f), Vector3(0.1f, 0.1f, 4.5f))),
                UnorderedElementsAre("trigger", "near", "far"));
    // The size argument holds half extents. At x = 2 the unturned box covers x = 1.9 to 2.1, well
    // clear of the boxes, which end at x = 0.5.
    EXPECT_TRUE(Physics::OverlapBox(Vector3(2, 0, 6.5f), Vector3(0.1f, 0.1f, 4.5f)).empty());
    // The quarter turn about y lays the half extent of 2.0 along x. The box then covers x = 0 to 4
    // at z = 4.9 to 5.1 and reaches into the near box; without the rotation it would find nothing.
    EXPECT_THAT(Names(Physics::OverlapBox(Vector3(2, 0, 5), Vector3(0.1f, 0.1f, 2.0f),
                                          Quaternion::AngleAxis(90, Vector3::up))),
                ElementsAre("near"));
}

// The five calls with bad arguments must leave five log entries in all. The count is read again
// after the zero-length ray, to show that this one adds none.
TEST_F(Queries, BadArgumentsAreLoggedAndFindNothing) {
    log::LogCapture capture;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3(NAN, 0, 0), Vector3::forward, hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, -1.0f, Vector3::forward, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, NAN).empty());
    EXPECT_TRUE(Physics::OverlapBox(Vector3::zero, Vector3(-1, 1, 1)).empty());
    EXPECT_EQ(capture.Entries().size(), 5u);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 0.0f));  // an empty ray is no error
    EXPECT_EQ(capture.Entries().size(), 5u);
}

TEST(QueryShapes, RaysMeetPrimitivesExactly) {
    // A sphere (r 1) at z = 10, a box (2 x 2 x 2) at z = 100 and a capsule (r 0.5, 3 long) at
    // z = 200, the box and capsule turned 90 degrees about z (the capsule lies along x); rays of
    // at most 20 reach one of them only.
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float distance;
        Vector3 normal;
    };
    // The distances follow from the shapes. The rim row subtracts the half chord, sqrt(1 -
    // 0.998001) = 0.045, from 10, giving about 9.955. The box's front face is at z = 99, 9 from
    // the origin at 90. The capsule reaches 1.5 along x and 0.5 across, so a ray from x = -5 meets
    // the cap after 3.5, one from y = -5 meets the side after 4.5, and x = -1.6 lies past the end.
    const Case cases[] = {
        {"sphere, centre line", {0, 0, 0}, {0, 0, 1}, true, 9.0f, {0, 0, -1}},
        {"sphere, just inside the rim",
         {0.999f, 0, 0},
         {0, 0, 1},
         true,
         10.0f - std::sqrt(1 - 0.999f * 0.999f),
         {}},
        {"sphere, just outside the rim", {1.001f, 0, 0}, {0, 0, 1}, false, 0, {}},
        {"sphere, from inside", {0, 0, 10}, {0, 0, 1}, false, 0, {}},
        {"box, face", {0.99f, 0, 90}, {0, 0, 1}, true, 9.0f, {0, 0, -1}},
        {"box, beside the edge", {1.01f, 0, 90}, {0, 0, 1}, false, 0, {}},
        {"box, side face", {-5, 0.5f, 100}, {1, 0, 0}, true, 4.0f, {-1, 0, 0}},
        {"capsule, side of the cylinder", {0.3f, -5, 200}, {0, 1, 0}, true, 4.5f, {0, -1, 0}},
        {"capsule, end cap", {-5, 0, 200}, {1, 0, 0}, true, 3.5f, {-1, 0, 0}},
        {"capsule, past the end cap", {-1.6f, -5, 200}, {0, 1, 0}, false, 0, {}},
        {"capsule, from inside", {0, 0, 200}, {1, 0, 0}, false, 0, {}},
    };
    TestWorld tw;
    // Built by hand because MakeBall would add a Rigidbody, which this test does not need.
    GameObject& sphere = GameObject::Create("sphere");
    sphere.transform().SetPosition(Vector3(0, 0, 10));
    sphere.AddComponent<SphereCollider>().SetRadius(1.0f);
    GameObject& box = MakeBox("box", BodyKind::Static, Vector3(0, 0, 100), Vector3(2, 2, 2));
    // A quarter turn maps this cube onto itself, so the expected faces stay where they were, and a
    // wrongly turned normal or shape would still show.
    box.transform().SetRotation(Quaternion::AngleAxis(90, Vector3::forward));
    GameObject& capsule = GameObject::Create("capsule");
    capsule.transform().SetPosition(Vector3(0, 0, 200));
    // Turned before the collider is added. Moving an existing collider reaches queries only with a
    // step or a sync, and this test does neither.
    capsule.transform().SetRotation(Quaternion::AngleAxis(90, Vector3::forward));
    // Sets the height alone; the capsule rows rely on the default radius being 0.5.
    capsule.AddComponent<CapsuleCollider>().SetHeight(3.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, 20.0f);
        EXPECT_EQ(found, c.hit);
        // When either side says there is no hit, the record holds nothing to compare. A mismatch
        // has already been reported above.
        if (!found || !c.hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // A zero normal in the table means it is not checked, as in the rim row, where the normal
        // is neither along nor across the ray.
        if (c.normal != Vector3::zero) ExpectNear(hit.normal, c.normal, 1e-3f);
    }
}

TEST_F(Queries, HitsOnACompoundNameTheChildColliderAndItsBody) {
    // A kinematic tool at x = 5 with a head and a trigger mouth on child objects.
    GameObject& tool = GameObject::Create("tool");
    tool.transform().SetPosition(Vector3(5, 0, 0));
    auto& body = tool.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    // Neither child gets a Rigidbody of its own, so both colliders belong to the body on the
    // parent.
    GameObject& head = GameObject::Create("head", &tool.transform());
    head.transform().SetLocalPosition(Vector3(0, 1, 0));
    head.AddComponent<SphereCollider>();
    GameObject& mouth = GameObject::Create("mouth", &tool.transform());
    mouth.transform().SetLocalPosition(Vector3(0, -1, 0));
    mouth.AddComponent<CapsuleCollider>().SetIsTrigger(true);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(5, 1, -5), Vector3::forward, hit));
    // The collider names the child that was struck, while the body and the transform are those of
    // the parent.
    EXPECT_EQ(hit.collider(), head.GetComponent<SphereCollider>());
    EXPECT_EQ(hit.rigidbody(), &body);
    EXPECT_EQ(hit.transform(), &tool.transform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-2f);
    ASSERT_TRUE(Physics::Raycast(Vector3(5, -1, -5), Vector3::forward, hit));
    EXPECT_EQ(hit.collider(), mouth.GetComponent<CapsuleCollider>());
    EXPECT_FALSE(Physics::Raycast(Vector3(5, -1, -5), Vector3::forward, hit, Mathf::Infinity,
                                  Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_THAT(Names(Physics::OverlapSphere(Vector3(5, -1, 0), 0.1f)), ElementsAre("mouth"));
    EXPECT_EQ(mouth.GetComponent<CapsuleCollider>()->AttachedRigidbody(), &body);

    // The hit keeps its collider by handle: destroyed, it reads empty.
    Object::DestroyImmediate(mouth);
    // The tool's body still exists, yet the hit no longer reports it: once the collider is gone,
    // both read as null.
    EXPECT_EQ(hit.collider(), nullptr);
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(Queries, TriangleMeshIsHitFromAboveWithItsFaceNormal) {
    GameObject& floor = GameObject::Create("floor");
    floor.transform().SetPosition(Vector3(0, -3, 0));
    // The corners are listed so that the cross product of the edges of both triangles points along
    // +y, which gives the upward normal expected below.
    floor.AddComponent<MeshCollider>().SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                               {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    // x = z = 1 lies on the diagonal shared by the two triangles, so a gap along their seam would
    // let the ray through.
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 0, 1), Vector3::down, hit));
    EXPECT_EQ(hit.collider(), floor.GetComponent<MeshCollider>());
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    ExpectNear(hit.normal, Vector3::up, 1e-3f);
    const Bounds bounds = floor.GetComponent<MeshCollider>()->WorldBounds();
    EXPECT_NEAR(bounds.size().x, 10.0f, 0.1f);
    EXPECT_NEAR(bounds.center.y, -3.0f, 0.1f);
}

TEST_F(Queries, BoundsFollowTheShapeAndScale) {
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition(Vector3(1, 2, 3));
    // The uneven scale tells the two rules apart. The centre offset (0, 1, 0) becomes (0, 3, 0)
    // and, added to (1, 2, 3), gives (1, 5, 3). The radius takes the largest factor, 0.5 * 3 =
    // 1.5, so the bounds are 3 wide on each axis.
    ball.transform().SetLocalScale(Vector3(2, 3, 1));
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    sphere.SetCenter(Vector3(0, 1, 0));
    const Bounds b = sphere.WorldBounds();
    ExpectNear(b.center, Vector3(1, 5, 3), 1e-4f);  // centre scaled by the transform
    ExpectNear(b.size(), Vector3(3, 3, 3), 1e-4f);  // radius scaled by the largest axis
    // A disabled collider reports bounds of zero size instead of its last ones.
    sphere.SetEnabled(false);
    ExpectNear(sphere.WorldBounds().size(), Vector3::zero);
}

}  // namespace
}  // namespace engine::test
