/*
 * Builds an object through one chained description and reads back its transform, layer, tag,
 * components and child, then checks how layer names, masks and out-of-range layers resolve. Both
 * tests open a TestWorld before they create objects or touch layer names.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/ObjectBuilder.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

struct Basin : Component {
    float depth = 0;
};

TEST(ObjectBuilder, DescribesAnObjectWithChildrenAndComponents) {
    TestWorld tw;
    Ref<Basin> basin;
    GameObject& sink = Build("Sink")
                           .At({0, 1, 2})
                           .Euler({0, 90, 0})
                           .Scale(2)
                           .Layer(8)
                           .Tag("Furniture")
                           .With<Basin>([](Basin& b) { b.depth = 0.3f; })
                           .Child("Tap", [&](ObjectBuilder& tap) { tap.At({0, 0.5f, 0}).With(basin); });
    EXPECT_EQ(sink.Layer(), 8);
    EXPECT_TRUE(sink.CompareTag("Furniture"));
    EXPECT_FLOAT_EQ(sink.GetComponent<Basin>()->depth, 0.3f);
    Transform* tap = sink.transform().Find("Tap");
    ASSERT_NE(tap, nullptr);
    // With(basin) both adds the component to the tap and points the outer Ref at it, so the two
    // must be the same instance.
    EXPECT_EQ(basin.Get(), tap->gameObject().GetComponent<Basin>());
    EXPECT_NEAR(tap->Position().y, 2.0f, 1e-5f);  // 0.5 scaled by 2, above y = 1
}

TEST(LayerMask, NamesAndMasks) {
    TestWorld tw;
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    LayerMask::SetLayerName(8, "Dirt");
    // "Nope" has no layer and adds no bit, leaving 256 | 32 = 288.
    EXPECT_EQ(LayerMask::GetMask({"Dirt", "UI", "Nope"}).value, (1u << 8) | (1u << 5));
    EXPECT_TRUE(LayerMask::Of(31).Contains(31));
    EXPECT_FALSE(LayerMask::Of(32).Contains(32));
    GameObject& go = GameObject::Create("x");
    go.SetLayer(40);
    // Layer 40 is outside the 0 to 31 range, so the object stays on layer 0.
    EXPECT_EQ(go.Layer(), 0);
}

}  // namespace
}  // namespace engine::test
