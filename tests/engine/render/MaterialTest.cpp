/*
 * Pins down when renderers share an asset and when they get their own copy. Two renderers start on
 * one shared material: reading through the instance accessors clones it into the renderer's slot,
 * while the shared accessors and property blocks leave it common to both. Mesh filters follow the
 * same pattern for meshes, and the last test also checks world-space bounds.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

struct MaterialFixture : ::testing::Test {
    TestWorld tw;
    std::shared_ptr<Material> shared = std::make_shared<Material>(ShaderKind::Lit, "Tiles");
    MeshRenderer& a = GameObject::Create("a").AddComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::Create("b").AddComponent<MeshRenderer>();
    MaterialFixture() {
        a.SetSharedMaterial(shared);
        b.SetSharedMaterial(shared);
    }
};

TEST_F(MaterialFixture, ReadingMaterialClonesTheSharedOneOnce) {
    shared->SetColor(Color::red);  // through the shared asset: both see it
    EXPECT_EQ(b.SharedMaterial()->color(), Color::red);

    // This getter changes state: the clone replaces the shared material in a's slot, which is why
    // SharedMaterial() returns the clone afterwards. b keeps the original.
    std::shared_ptr<Material> own = a.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Tiles (Instance)");
    EXPECT_EQ(a.material(), own);  // once
    EXPECT_EQ(a.SharedMaterial(), own);
    own->SetColor(Color::green);
    EXPECT_EQ(shared->color(), Color::red);
    EXPECT_EQ(b.SharedMaterial(), shared);

    // A newly assigned shared material is cloned again on the next read; an assigned own one is not.
    a.SetSharedMaterial(shared);
    EXPECT_NE(a.material(), shared);
    auto mine = std::make_shared<Material>(ShaderKind::Unlit, "Mine");
    a.SetMaterial(mine);
    EXPECT_EQ(a.material(), mine);

    // Every slot of materials() is this renderer's own.
    auto second = std::make_shared<Material>(ShaderKind::Transparent, "Glass");
    // A null slot stays null and keeps its place, so indices still match the assigned list.
    b.SetSharedMaterials({shared, second, nullptr});
    auto own2 = b.materials();
    ASSERT_EQ(own2.size(), 3u);
    EXPECT_NE(own2[0], shared);
    EXPECT_NE(own2[1], second);
    EXPECT_EQ(own2[1]->Kind(), ShaderKind::Transparent);
    EXPECT_EQ(own2[2], nullptr);
    // The vectors compare by pointer, so this fails if a second read clones again.
    EXPECT_EQ(b.materials(), own2);
}

TEST_F(MaterialFixture, PropertiesAndBlocks) {
    auto tex = std::make_shared<Texture2D>(8, 8);
    shared->SetMainTexture(tex);
    shared->SetFloat("_Glossiness", 0.25f);
    EXPECT_EQ(shared->GetTexture("_MainTex"), tex);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(shared->color(), Color::white);
    // An unknown colour name yields clear, whereas the untouched main colour is white.
    EXPECT_EQ(shared->GetColor("_Missing"), Color::clear);
    EXPECT_FALSE(shared->HasProperty("_Missing"));
    EXPECT_EQ(shared->RenderQueueValue(), RenderQueue::Geometry);
    shared->SetKind(ShaderKind::Transparent);
    EXPECT_TRUE(shared->IsTransparent());
    // Transparency follows the render queue, not only the kind: an explicit 2100 makes a
    // Transparent material count as opaque.
    shared->SetRenderQueue(2100);
    EXPECT_FALSE(shared->IsTransparent());

    EXPECT_FALSE(a.HasPropertyBlock());
    MaterialPropertyBlock block;
    // A block overrides values for one renderer without touching its material, so b and the shared
    // asset are unaffected.
    a.GetPropertyBlock(block);
    block.SetColor("_Color", Color(0, 0, 1, 0.5f));
    a.SetPropertyBlock(block);
    block.SetColor("_Color", Color::yellow);  // a copy went in
    EXPECT_TRUE(a.HasPropertyBlock());
    EXPECT_EQ(a.PropertyBlock().GetColor("_Color"), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(a.SharedMaterial(), shared);  // no clone
    EXPECT_FALSE(b.HasPropertyBlock());
}

TEST_F(MaterialFixture, MeshFilterMeshIsAnOwnCopyAndBoundsAreInWorldSpace) {
    auto cube = Primitives::Box();
    MeshFilter& fa = a.gameObject().AddComponent<MeshFilter>();
    MeshFilter& fb = b.gameObject().AddComponent<MeshFilter>();
    fa.SetSharedMesh(cube);
    fb.SetSharedMesh(cube);
    // Like material(), the first read swaps a private copy into the filter, and a's renderer then
    // draws that copy. The copy has its own asset id, so it can be told apart from the source.
    auto own = fa.mesh();
    EXPECT_NE(own, cube);
    EXPECT_EQ(fa.mesh(), own);
    EXPECT_EQ(a.RenderMesh(), own);
    EXPECT_EQ(b.RenderMesh(), cube);
    EXPECT_NE(own->AssetId(), cube->AssetId());

    b.transform().SetPosition({1, 2, 3});
    b.transform().SetLocalScale({2, 1, 1});
    b.transform().SetEulerAngles({0, 45, 0});
    // Bounds stay aligned to the world axes, so turning the box widens them. At 45 degrees the x
    // size is 2 * cos 45 + 1 * sin 45, about 2.12, while y is unaffected by a turn about y.
    const Bounds box = b.bounds();
    EXPECT_NEAR(box.center.x, 1, 1e-5f);
    EXPECT_NEAR(box.size().x, 1.5f * std::sqrt(2.0f), 1e-4f);  // (2 + 1) / sqrt(2)
    EXPECT_NEAR(box.size().y, 1, 1e-5f);
}

}  // namespace
}  // namespace engine::test
