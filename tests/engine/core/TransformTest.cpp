/*
 * Checks transform hierarchy maths with a parent that is moved, turned and scaled at once, so that
 * a mistake in any of the three shows in the child's numbers. The fixture places the child in
 * world space and leaves it unparented; a test that needs the link makes it and chooses which pose
 * survives. The later tests cover sibling order, path lookup, cycles, aiming and component
 * searches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Members are initialised in declaration order, so tw has to stay first: the two Create calls
// below it run while that world exists.
struct TransformFixture : ::testing::Test {
    TestWorld tw;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    void SetUp() override {
        parent.transform().SetPosition({1, 2, 3});
        parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
        parent.transform().SetLocalScale({2, 2, 2});
        child.transform().SetPosition({1, 2, 5});
    }
};

TEST_F(TransformFixture, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    Transform& c = child.transform();
    c.SetParent(&parent.transform(), true);
    ExpectNear(c.Position(), {1, 2, 5});
    // Two units forward of the parent in world z, which the parent's 90-degree yaw maps to -x,
    // divided by its scale of 2.
    ExpectNear(c.LocalPosition(), {-1, 0, 0});
    // Keeping the world pose also keeps the world scale, so under a parent scaled by 2 the local
    // scale has to become 0.5.
    ExpectNear(c.LossyScale(), {1, 1, 1});

    c.SetParent(nullptr, false);
    // With false the local values stay and the world pose changes: local (-1, 0, 0) is now read
    // without a parent.
    ExpectNear(c.Position(), {-1, 0, 0});
    c.SetParent(&parent.transform(), false);
    // Traced back: -1 times 2 is -2 along x, the yaw turns that into +2 along z, and adding (1, 2,
    // 3) gives (1, 2, 5).
    ExpectNear(c.Position(), {1, 2, 5});
}

TEST_F(TransformFixture, WorldPoseFollowsTheParentAndConversionsRoundTrip) {
    Transform& c = child.transform();
    c.SetParent(&parent.transform(), true);
    parent.transform().SetPosition({0, 0, 0});
    // The parent moved by (-1, -2, -3), which takes the child from (1, 2, 5) to (0, 0, 2).
    ExpectNear(c.Position(), {0, 0, 2});
    const Vector3 p{0.3f, -4, 7};
    ExpectNear(c.InverseTransformPoint(c.TransformPoint(p)), p);
    ExpectNear(parent.transform().TransformDirection(Vector3::forward), Vector3::right);
    ExpectNear(c.Forward(), Vector3::forward);  // its world rotation was kept when parented
}

TEST_F(TransformFixture, SiblingOrderAndFind) {
    Transform& p = parent.transform();
    Transform& a = GameObject::Create("a", &p).transform();
    Transform& b = GameObject::Create("b", &p).transform();
    Transform& hand = GameObject::Create("hand", &b).transform();
    EXPECT_EQ(p.GetChild(0), &a);
    a.SetAsLastSibling();
    EXPECT_EQ(p.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(p.GetChild(5), nullptr);
    EXPECT_EQ(p.Find("b/hand"), &hand);
    // A bare name matches direct children only; a deeper object needs its path, as in "b/hand".
    EXPECT_EQ(p.Find("hand"), nullptr);
    EXPECT_TRUE(hand.IsChildOf(p));
    EXPECT_EQ(&hand.Root(), &p);
}

TEST_F(TransformFixture, ParentingUnderADescendantIsRefused) {
    child.transform().SetParent(&parent.transform());
    parent.transform().SetParent(&child.transform());
    // The second call would close a loop, so it changes nothing and the parent stays a root.
    EXPECT_EQ(parent.transform().Parent(), nullptr);
}

TEST_F(TransformFixture, LookAtPointsForwardAtTheTarget) {
    Transform& c = child.transform();
    c.SetPosition({0, 0, 0});
    c.LookAt(Vector3{5, 0, 0});
    ExpectNear(c.Forward(), Vector3::right);
    ExpectNear(c.Up(), Vector3::up);
}

TEST_F(TransformFixture, ComponentLookupsFollowHierarchyOrder) {
    struct Marker : Component {};
    Transform& p = parent.transform();
    GameObject& a = GameObject::Create("a", &p);
    GameObject& b = GameObject::Create("b", &p);
    GameObject& deep = GameObject::Create("deep", &a.transform());
    Marker& mb = b.AddComponent<Marker>();
    Marker& md = deep.AddComponent<Marker>();
    EXPECT_EQ(parent.GetComponentInChildren<Marker>(), &md);  // depth first: a's subtree before b
    a.SetActive(false);
    // The search skips inactive subtrees unless told otherwise, so deep drops out together with a.
    EXPECT_EQ(parent.GetComponentInChildren<Marker>(), &mb);
    EXPECT_EQ(parent.GetComponentsInChildren<Marker>(true).size(), 2u);
    // The upward search starts at the object itself. It needs true here because deep is inactive
    // through a.
    EXPECT_EQ(deep.GetComponentInParent<Marker>(true), &md);
}

}  // namespace
}  // namespace engine::test
