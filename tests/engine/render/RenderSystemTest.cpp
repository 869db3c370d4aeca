/*
 * Checks which cameras, renderers and lights take part in a frame and in what order. The fixture
 * installs a null backend that records what it is asked to draw, and the tests compare those
 * records, or a view built directly, with expected instance ids. Components enter and leave the
 * lists as they are enabled, deactivated or destroyed, and frames advance through
 * TestWorld::Step().
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// `tw` comes first so that the world is in place before the constructor installs the backend.
struct RenderFixture : ::testing::Test {
    TestWorld tw;
    std::shared_ptr<NullRenderBackend> backend = std::make_shared<NullRenderBackend>();
    std::shared_ptr<Mesh> cube = Primitives::Box();
    std::shared_ptr<Material> opaque = std::make_shared<Material>(ShaderKind::Lit);
    std::shared_ptr<Material> glass = std::make_shared<Material>(ShaderKind::Transparent);

    RenderFixture() { RenderSystem::Get().SetBackend(backend); }

    Camera& MakeCamera(const char* name, float depth) {
        Camera& c = GameObject::Create(name).AddComponent<Camera>();
        c.SetDepth(depth);
        return c;
    }
    // Builds a drawable object: the MeshFilter supplies the cube and the MeshRenderer the
    // material, and a renderer without a filter is not drawn.
    MeshRenderer& MakeRenderer(const char* name, Vector3 position, std::shared_ptr<Material> material,
                               int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        go.SetLayer(layer);
        go.AddComponent<MeshFilter>().SetSharedMesh(cube);
        MeshRenderer& r = go.AddComponent<MeshRenderer>();
        r.SetSharedMaterial(std::move(material));
        return r;
    }
    // Keeps the given order, so comparing with a recorded list checks the sequence as well as the
    // members.
    std::vector<std::uint64_t> Ids(std::initializer_list<const Object*> objects) {
        std::vector<std::uint64_t> out;
        for (const Object* o : objects) out.push_back(o->InstanceId());
        return out;
    }
};

TEST_F(RenderFixture, EachFrameRendersTheEnabledCamerasInDepthOrder) {
    // Created out of depth order on purpose. The lowest depth draws first, and the two cameras at
    // -1 keep the order of their creation.
    Camera& overlay = MakeCamera("overlay", 5);
    Camera& main = MakeCamera("main", -1);
    Camera& off = MakeCamera("off", 0);
    Camera& sameDepth = MakeCamera("same depth as main", -1);
    off.SetEnabled(false);
    tw.Step();
    EXPECT_EQ(backend->FrameCount(), 1);
    EXPECT_EQ(backend->FrameCameras(), Ids({&main, &sameDepth, &overlay}));
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&main, &sameDepth, &overlay}));

    overlay.gameObject().SetActive(false);
    off.SetEnabled(true);
    // Two more frames bring `main` to 3 renders, while the deactivated `overlay` stays at 1.
    tw.Step(2);
    EXPECT_EQ(backend->FrameCount(), 3);
    EXPECT_EQ(backend->FrameCameras(), Ids({&main, &sameDepth, &off}));
    EXPECT_EQ(backend->RenderCountOf(main), 3);
    EXPECT_EQ(backend->RenderCountOf(overlay), 1);

    // Render() draws once at once, enabled or not, outside the frame's list.
    off.SetEnabled(false);
    // `off` has 2 renders from the stepped frames, and the direct call makes 3. The step that
    // follows leaves the count alone because the camera is disabled.
    off.Render();
    EXPECT_EQ(backend->RenderCountOf(off), 3);
    tw.Step();
    EXPECT_EQ(backend->RenderCountOf(off), 3);
}

// The untagged camera `a` is never chosen, even when it is the only one left. A disabled camera
// loses its claim and the next tagged one takes over.
TEST_F(RenderFixture, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& a = MakeCamera("a", 0);
    Camera& b = MakeCamera("b", -5);
    b.gameObject().SetTag("MainCamera");
    Camera& c = MakeCamera("c", 0);
    c.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &b);
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &c);
    Object::DestroyImmediate(c.gameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&a}));
}

TEST_F(RenderFixture, TheCullingMaskAndEnabledStateFilterRenderers) {
    Camera& cam = MakeCamera("cam", 0);
    MeshRenderer& floor = MakeRenderer("floor", {0, 0, 5}, opaque, 0);
    MeshRenderer& dirt = MakeRenderer("dirt", {0, 0, 6}, opaque, 8);
    MeshRenderer& hidden = MakeRenderer("hidden", {0, 0, 7}, opaque, 0);
    hidden.SetEnabled(false);
    // Has no MeshFilter and so nothing to draw; it must be absent from each list below.
    GameObject::Create("no mesh").AddComponent<MeshRenderer>();

    cam.Render();
    EXPECT_EQ(backend->LastDrawnRenderers(), Ids({&floor, &dirt}));

    // Layer 8 holds only `dirt`. The mask works per camera and leaves the renderers' own state as
    // it is.
    cam.SetCullingMask(LayerMask::Of(8));
    cam.Render();
    EXPECT_EQ(backend->LastDrawnRenderers(), Ids({&dirt}));

    // With the mask open again, `floor` drops out through its inactive object and `dirt` through
    // destruction, which leaves the renderer that has just been enabled.
    cam.SetCullingMask(LayerMask::Everything());
    hidden.SetEnabled(true);
    floor.gameObject().SetActive(false);
    Object::DestroyImmediate(dirt.gameObject());
    cam.Render();
    EXPECT_EQ(backend->LastDrawnRenderers(), Ids({&hidden}));
}

TEST_F(RenderFixture, OpaqueDrawsFrontToBackThenTransparentBackToFront) {
    Camera& cam = MakeCamera("cam", 0);
    // From z = -10 the depths are 30 for the far wall, 5 for the near glass, 2 for the near box,
    // 25 for the far glass, 40 for the decal and 10 for the backdrop.
    cam.transform().SetPosition({0, 0, -10});
    MeshRenderer& farWall = MakeRenderer("far wall", {0, 0, 20}, opaque);
    MeshRenderer& nearGlass = MakeRenderer("near glass", {0, 0, -5}, glass);
    MeshRenderer& nearBox = MakeRenderer("near box", {1, 0, -8}, opaque);
    MeshRenderer& farGlass = MakeRenderer("far glass", {0, 0, 15}, glass);
    MeshRenderer& decal = MakeRenderer("decal", {0, 0, 30}, glass);
    decal.SetSortingOrder(1);  // drawn after every order-0 transparent, even though farthest
    auto sky = std::make_shared<Material>(ShaderKind::Skybox);
    MeshRenderer& backdrop = MakeRenderer("backdrop", {0, 0, 0}, sky);

    const RenderView view = RenderSystem::Get().BuildView(cam);
    std::vector<std::uint64_t> order;
    for (const DrawItem& item : view.items) order.push_back(item.renderer->InstanceId());
    // The skybox material goes first although the near box is closer. Opaque items then run 2, 30,
    // so that near surfaces hide far ones early; transparent items run 25, 5, because blending
    // needs what lies behind to be drawn already.
    EXPECT_EQ(order, Ids({&backdrop, &nearBox, &farWall, &farGlass, &nearGlass, &decal}));
    EXPECT_FALSE(view.items[1].transparent);
    EXPECT_TRUE(view.items[3].transparent);
    EXPECT_FLOAT_EQ(view.items[2].viewDepth, 30);
}

// Lights of different types share one list in creation order. Deactivating the object and
// disabling the component both remove a light, and reactivation brings it back.
TEST_F(RenderFixture, LightsAreListedWhileActiveAndEnabled) {
    Light& sun = GameObject::Create("sun").AddComponent<Light>();
    Light& lamp = GameObject::Create("lamp").AddComponent<Light>();
    lamp.SetType(LightType::Point);
    EXPECT_EQ(RenderSystem::Get().Lights(), (std::vector<Light*>{&sun, &lamp}));
    sun.gameObject().SetActive(false);
    EXPECT_EQ(RenderSystem::Get().Lights(), (std::vector<Light*>{&lamp}));
    sun.gameObject().SetActive(true);
    lamp.SetEnabled(false);
    EXPECT_EQ(RenderSystem::Get().Lights(), (std::vector<Light*>{&sun}));
}

}  // namespace
}  // namespace engine::test
