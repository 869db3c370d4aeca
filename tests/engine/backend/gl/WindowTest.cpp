// The window backend drawing real frames on a virtual display (run-under-xvfb.sh): a small scene
// with a sky, a lit sphere, a painted plane, a particle burst and UI is drawn, written to PNG and
// checked pixel by pixel. The PNGs stay in the test's working directory for a look.

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/gl/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/Paintable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// Mesa unloads its driver when the last window closes; allocations it still referenced then
// show as leaks of an unknown module that no suppression can name. Keeping the software driver
// mapped for the whole run lets LeakSanitizer see them as reachable. Best effort: without the
// file nothing changes.
const bool kDriverPinned = [] {
    for (const char* path : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"})
        if (dlopen(path, RTLD_NOW | RTLD_NODELETE)) return true;
    return false;
}();

// Rgb of a PNG pixel, y from the top.
struct Pixel {
    int r = 0, g = 0, b = 0;
    int Luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
    int Distance(const Pixel& o) const {
        return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)});
    }
};

// The PNG read back from disk, so the file itself is what is checked.
class Png {
public:
    explicit Png(const std::string& path) {
        unsigned char* data = stbi_load(path.c_str(), &_w, &_h, &_channels, 3);
        if (data) _rgb.assign(data, data + static_cast<std::size_t>(_w) * _h * 3);
        stbi_image_free(data);
    }
    bool Ok() const { return !_rgb.empty(); }
    int Width() const { return _w; }
    int Height() const { return _h; }
    Pixel At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * _w + x) * 3;
        return {_rgb[i], _rgb[i + 1], _rgb[i + 2]};
    }
    // The engine's screen coordinates (origin bottom-left).
    Pixel AtScreen(const Vector3& screen) const {
        return At(static_cast<int>(screen.x), _h - 1 - static_cast<int>(screen.y));
    }

private:
    int _w = 0, _h = 0, _channels = 0;
    std::vector<unsigned char> _rgb;
};

std::shared_ptr<Material> LitMaterial(const Color& color) {
    auto m = std::make_shared<Material>(ShaderKind::Lit, "lit");
    m->SetColor(color);
    return m;
}

GameObject& MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, const Vector3& position) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    go.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

RectTransform& UiElement(const std::string& name, Transform& parent, Vector2 anchoredPosition, Vector2 size) {
    GameObject& go = GameObject::Create(name, &parent);
    RectTransform& rt = RectTransform::Require(go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchoredPosition);
    return rt;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through run-under-xvfb.sh)";
        std::string error;
        _window = gl::Window::Open({}, error);
        ASSERT_TRUE(_window) << error;
    }
    void TearDown() override { _window.reset(); }

    // Draws `frames` frames and returns the PNG written after the last one.
    Png Capture(const std::string& file, int frames) {
        for (int i = 0; i < frames; ++i) {
            _world.GetEngine().Frame(TestWorld::kFrame);
            _window->Present();
        }
        std::string error;
        EXPECT_TRUE(_window->SaveScreenshot(file, error)) << error;
        return Png(file);
    }

    TestWorld _world;
    std::unique_ptr<gl::Window> _window;
};

Camera& MainCamera(const Vector3& position, const Vector3& lookAt) {
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition(position);
    go.transform().LookAt(lookAt);
    Camera& camera = go.AddComponent<Camera>();
    camera.SetFieldOfView(50.0f);
    return camera;
}

TEST_F(WindowTest, DrawsSkySphereStrokeParticlesAndLabel) {
    // Sky and light: a gradient sky, the sun from the upper front left, a warm trilight ambient.
    auto sky = std::make_shared<Material>(ShaderKind::Skybox, "sky");
    sky->SetColor("_SkyColor", Color(0.25f, 0.50f, 0.95f));
    sky->SetColor("_HorizonColor", Color(0.85f, 0.92f, 1.0f));
    sky->SetColor("_GroundColor", Color(0.50f, 0.45f, 0.40f));
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetAmbientMode(AmbientMode::Trilight);
    RenderSettings::SetAmbientSkyColor(Color(0.30f, 0.28f, 0.26f));
    RenderSettings::SetAmbientEquatorColor(Color(0.22f, 0.20f, 0.18f));
    RenderSettings::SetAmbientGroundColor(Color(0.12f, 0.10f, 0.09f));
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetForward(Vector3(0.6f, -0.6f, 0.5f));
    sun.AddComponent<Light>().SetColor(Color(1.0f, 0.97f, 0.9f));

    Camera& camera = MainCamera({0.0f, 2.2f, -5.5f}, {0.0f, 0.9f, 0.0f});

    GameObject& sphere = MeshObject("Sphere", Primitives::Sphere(0.8f, 48, 32),
                                    LitMaterial(Color(1.0f, 0.5f, 0.4f)), {-0.5f, 1.4f, 0.5f});

    // A plane with a red stroke painted across its near half.
    auto paper = std::make_shared<Texture2D>(256, 256, Color32(245, 245, 240, 255), "paper");
    GameObject& plane = MeshObject("Plane", Primitives::Plane({4.0f, 4.0f}, 4, 4), LitMaterial(Color::white),
                                   {0.0f, 0.0f, 0.0f});
    plane.GetComponent<MeshRenderer>()->SharedMaterial()->SetMainTexture(paper);
    Paintable& paintable = plane.AddComponent<Paintable>();
    ASSERT_TRUE(paintable.Prepare());
    std::vector<Vector3> stroke;
    for (int i = 0; i <= 40; ++i) stroke.push_back({-1.5f + 3.0f * i / 40.0f, 0.0f, -1.2f});
    Brush brush;
    brush.radius = 0.12f;
    brush.color = Color32(210, 30, 40, 255);
    EXPECT_GT(paintable.Paint(stroke, brush), 0u);

    // A burst of yellow sparks with trails, up and to the right.
    GameObject& sparks = GameObject::Create("Sparks");
    sparks.transform().SetPosition({1.3f, 2.4f, 0.0f});
    ParticleSystem& ps = sparks.AddComponent<ParticleSystem>();
    ps.Main().loop = false;
    ps.Main().duration = 1.0f;
    ps.Main().startLifetime = 20.0f;
    ps.Main().startSpeed = 0.5f;
    ps.Main().startSize = 0.18f;
    ps.Main().startColor = Color(1.0f, 0.85f, 0.1f);
    ps.Main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps.Emission().rateOverTime = 0.0f;
    ps.Emission().bursts = {ParticleBurst{0.0f, 40}};
    ps.Shape().shapeType = ParticleSystemShapeType::Sphere;
    ps.Shape().radius = 0.1f;
    ps.Trails().enabled = true;
    ps.Trails().minVertexDistance = 0.05f;
    ps.Trails().widthOverTrail = 0.4f;

    // UI: a label near the top and a rounded panel near the bottom.
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    RectTransform& label = UiElement("Label", canvasObject.transform(), {0.0f, 380.0f}, {480.0f, 70.0f});
    Text& text = label.gameObject().AddComponent<Text>();
    text.SetText("Hello, label!");
    text.SetFontSize(48);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color(0.08f, 0.12f, 0.35f));
    RectTransform& panel = UiElement("Panel", canvasObject.transform(), {0.0f, -390.0f}, {400.0f, 120.0f});
    Image& panelImage = panel.gameObject().AddComponent<Image>();
    panelImage.SetSprite(Sprite::RoundedRect(40.0f));
    panelImage.SetColor(Color(1.0f, 1.0f, 1.0f));

    const Png png = Capture("window-test.png", 30);
    ASSERT_TRUE(png.Ok());
    ASSERT_EQ(png.Width(), Screen::Width());
    ASSERT_EQ(png.Height(), Screen::Height());

    // The sky at the top lies between the horizon and zenith colours, and is blue.
    const Pixel top = png.At(png.Width() / 2, 4);
    EXPECT_GT(top.b, top.r + 30) << top.r << " " << top.g << " " << top.b;
    EXPECT_GE(top.r, 0.25 * 255 - 3);
    EXPECT_LE(top.r, 0.85 * 255 + 3);
    EXPECT_GE(top.b, 0.95 * 255 - 3);

    // Across the sphere from the upper left (towards the sun) to the lower right, it darkens.
    const Vector3 centre = sphere.transform().Position();
    const Vector3 towardsSun = (-sun.transform().Forward()).Normalized();
    // Points on the visible face: the silhouette-facing offsets projected onto the surface.
    const auto onSurface = [&](float t) {
        const Vector3 toEye = (camera.transform().Position() - centre).Normalized();
        Vector3 dir =
            (toEye + (towardsSun - toEye * Vector3::Dot(towardsSun, toEye)).Normalized() * t).Normalized();
        return camera.WorldToScreenPoint(centre + dir * 0.8f);
    };
    const Pixel lit = png.AtScreen(onSurface(0.8f)), mid = png.AtScreen(onSurface(0.0f)),
                shade = png.AtScreen(onSurface(-0.8f));
    EXPECT_GT(lit.Luma(), mid.Luma() + 15) << lit.Luma() << " " << mid.Luma() << " " << shade.Luma();
    EXPECT_GT(mid.Luma(), shade.Luma() + 15) << lit.Luma() << " " << mid.Luma() << " " << shade.Luma();
    EXPECT_GT(lit.r, lit.b + 40);  // coral, not grey

    // The stroke's pixels are red; the paper next to it is not.
    for (float x : {-0.8f, 0.0f, 0.8f}) {
        const Pixel painted = png.AtScreen(camera.WorldToScreenPoint({x, 0.0f, -1.2f}));
        const Pixel paperPixel = png.AtScreen(camera.WorldToScreenPoint({x, 0.0f, -0.6f}));
        EXPECT_GT(painted.Distance(paperPixel), 80) << "at x " << x;
        EXPECT_GT(painted.r, painted.g + 80) << "at x " << x;
        EXPECT_GT(paperPixel.g, painted.g + 80) << "at x " << x;
    }

    // The label's dark glyph pixels are there, inside its rectangle only.
    const auto corners = label.WorldCorners();  // overlay canvas: world units are screen pixels
    int ink = 0;
    const Pixel navy{20, 31, 89};
    for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x)
            ink += png.AtScreen({static_cast<float>(x), static_cast<float>(y), 0.0f}).Distance(navy) < 40 ? 1
                                                                                                          : 0;
    EXPECT_GT(ink, 400);

    // The rounded panel: its colour inside, the background at its very corner.
    const auto p = panel.WorldCorners();
    const Pixel panelCentre = png.AtScreen({(p[0].x + p[2].x) * 0.5f, (p[0].y + p[2].y) * 0.5f, 0.0f});
    const Pixel panelCorner = png.AtScreen({p[0].x + 2.0f, p[0].y + 2.0f, 0.0f});
    EXPECT_LT(panelCentre.Distance({255, 255, 255}), 3);
    EXPECT_GT(panelCorner.Distance({255, 255, 255}), 30);

    // The sparks are drawn: yellow pixels around the burst.
    const Vector3 burst = camera.WorldToScreenPoint(sparks.transform().Position());
    int yellow = 0;
    for (int dy = -60; dy <= 60; ++dy)
        for (int dx = -60; dx <= 60; ++dx) {
            const Pixel q = png.AtScreen({burst.x + dx, burst.y + dy, 0.0f});
            yellow += (q.r > 200 && q.g > 160 && q.b < 120) ? 1 : 0;
        }
    EXPECT_GT(yellow, 50);

    // A second stroke after the texture is on the GPU: it shows, and only its dirty rectangle
    // was uploaded, not the whole 256 x 256 texture.
    const std::uint64_t before = _window->Backend().GetStats().uploadedTexels;
    std::vector<Vector3> second;
    for (int i = 0; i <= 10; ++i) second.push_back({-0.5f + 0.1f * i, 0.0f, -0.4f});
    EXPECT_GT(paintable.Paint(second, brush), 0u);
    const Png again = Capture("window-test-second-stroke.png", 1);
    ASSERT_TRUE(again.Ok());
    const Pixel fresh = again.AtScreen(camera.WorldToScreenPoint({0.0f, 0.0f, -0.4f}));
    EXPECT_GT(fresh.r, fresh.g + 80);
    const std::uint64_t uploaded = _window->Backend().GetStats().uploadedTexels - before;
    EXPECT_GT(uploaded, 0u);
    EXPECT_LT(uploaded, 256u * 256u / 8u);
}

// A solid-colour camera target: everything it shows is its clear colour or an unlit mesh.
Camera& FlatCamera(const std::string& name, const Color& background, LayerMask mask) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition({0.0f, 0.0f, -5.0f});
    Camera& camera = go.AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(background);
    camera.SetCullingMask(mask);
    return camera;
}

std::shared_ptr<Material> UnlitMaterial(const Color& color) {
    auto m = std::make_shared<Material>(ShaderKind::Unlit, "unlit");
    m->SetColor(color);
    return m;
}

TEST_F(WindowTest, CamerasDrawInDepthOrderIntoViewportsAndFrozenSnapshots) {
    constexpr int kSnapshotLayer = 8;
    Camera& main =
        FlatCamera("Main", Color(0.5f, 0.5f, 0.5f), LayerMask(~LayerMask::Of(kSnapshotLayer).value));
    main.SetDepth(0.0f);
    // Created first but drawn last: a higher depth, in the bottom-right quarter, seeing nothing.
    Camera& inset = FlatCamera("Inset", Color(1.0f, 0.0f, 1.0f), LayerMask::Nothing());
    inset.SetDepth(1.0f);
    inset.SetRect({0.5f, 0.0f, 0.5f, 0.25f});

    // A red box only the snapshot camera sees, photographed once, then turned blue.
    GameObject& box =
        MeshObject("Box", Primitives::Box({2.0f, 2.0f, 2.0f}), UnlitMaterial(Color::red), Vector3::zero);
    box.SetLayer(kSnapshotLayer);
    auto snapshot = std::make_shared<RenderTexture>(64, 64, 24);
    Camera& photographer = FlatCamera("Photographer", Color::green, LayerMask::Of(kSnapshotLayer));
    photographer.SetTargetTexture(snapshot);
    photographer.SetEnabled(false);
    photographer.Render();
    box.GetComponent<MeshRenderer>()->SharedMaterial()->SetColor(Color::blue);

    // The snapshot on the overlay canvas, top-left.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    RectTransform& frame = UiElement("Snapshot", canvas.transform(), {-170.0f, 380.0f}, {160.0f, 160.0f});
    frame.gameObject().AddComponent<RawImage>().SetTexture(snapshot);

    const Png png = Capture("window-test-cameras.png", 3);
    ASSERT_TRUE(png.Ok());
    const int w = png.Width(), h = png.Height();
    EXPECT_LT(png.At(w / 4, h / 2).Distance({128, 128, 128}), 2);               // the main camera's clear
    EXPECT_LT(png.At(3 * w / 4, h - 10).Distance({255, 0, 255}), 2);            // the inset, drawn over it
    EXPECT_LT(png.At(3 * w / 4, h - h / 4 - 10).Distance({128, 128, 128}), 2);  // just above the inset
    // The snapshot still shows the box red on green: Render() drew it once, the camera is off.
    const auto c = frame.WorldCorners();
    const Vector3 middle((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0.0f);
    EXPECT_LT(png.AtScreen(middle).Distance({255, 0, 0}), 2);
    EXPECT_LT(png.AtScreen({c[0].x + 3.0f, c[0].y + 3.0f, 0.0f}).Distance({0, 255, 0}), 2);
}

TEST_F(WindowTest, BlendShapesAndVertexEditsReachTheScreen) {
    Camera& camera = FlatCamera("Main", Color::black, LayerMask::Everything());
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0f);

    // A unit quad facing the camera, with a blend shape moving it 2 units right.
    auto quad = std::make_shared<Mesh>("quad");
    quad->SetVertices({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    ASSERT_TRUE(quad->AddBlendShape("right", std::vector<Vector3>(4, Vector3(2.0f, 0.0f, 0.0f))));
    GameObject& skinned = GameObject::Create("Skinned");
    SkinnedMeshRenderer& smr = skinned.AddComponent<SkinnedMeshRenderer>();
    smr.SetSharedMesh(quad);
    smr.SetSharedMaterial(UnlitMaterial(Color::white));

    // A mesh whose vertices are edited between frames, as a warp does.
    GameObject& warped = MeshObject("Warped", Primitives::Box({1.0f, 1.0f, 0.1f}),
                                    UnlitMaterial(Color::green), {0.0f, -3.0f, 0.0f});
    std::shared_ptr<Mesh> own = warped.GetComponent<MeshFilter>()->mesh();

    const auto at = [&](const Png& png, Vector3 world) {
        return png.AtScreen(camera.WorldToScreenPoint(world));
    };
    const Png before = Capture("window-test-mesh-before.png", 2);
    EXPECT_LT(at(before, {0.0f, 0.0f, 0.0f}).Distance({255, 255, 255}), 2);
    EXPECT_LT(at(before, {2.0f, 0.0f, 0.0f}).Distance({0, 0, 0}), 2);
    EXPECT_LT(at(before, {0.0f, -3.0f, 0.0f}).Distance({0, 255, 0}), 2);

    smr.SetBlendShapeWeight(0, 100.0f);
    std::vector<Vector3> vertices = own->Vertices();
    for (Vector3& v : vertices) v.y += 2.0f;
    own->SetVertices(vertices);
    const Png after = Capture("window-test-mesh-after.png", 1);
    EXPECT_LT(at(after, {0.0f, 0.0f, 0.0f}).Distance({0, 0, 0}), 2);
    EXPECT_LT(at(after, {2.0f, 0.0f, 0.0f}).Distance({255, 255, 255}), 2);
    EXPECT_LT(at(after, {0.0f, -3.0f, 0.0f}).Distance({0, 0, 0}), 2);
    EXPECT_LT(at(after, {0.0f, -1.0f, 0.0f}).Distance({0, 255, 0}), 2);
}

TEST_F(WindowTest, FogFollowsEachModesFormula) {
    Camera& camera = FlatCamera("Main", Color::black, LayerMask::Everything());
    camera.transform().SetPosition(Vector3::zero);
    // A white wall facing the camera; its centre is `distance` away.
    constexpr float distance = 20.0f;
    MeshObject("Wall", Primitives::Box({40.0f, 40.0f, 1.0f}), UnlitMaterial(Color::white),
               {0.0f, 0.0f, distance + 0.5f});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color(1.0f, 0.0f, 0.5f));
    RenderSettings::SetFogStartDistance(5.0f);
    RenderSettings::SetFogEndDistance(45.0f);
    RenderSettings::SetFogDensity(0.04f);

    for (FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
        RenderSettings::SetFogMode(mode);
        const Png png = Capture("window-test-fog.png", 1);
        ASSERT_TRUE(png.Ok());
        const float f = RenderSettings::FogFactor(distance);
        const Color expected = Color::Lerp(RenderSettings::FogColor(), Color::white, f);
        const Pixel got = png.At(png.Width() / 2, png.Height() / 2);
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_GT(f, 0.05f);
        EXPECT_LT(f, 0.95f);
        EXPECT_LT(got.Distance({static_cast<int>(expected.r * 255 + 0.5f),
                                static_cast<int>(expected.g * 255 + 0.5f),
                                static_cast<int>(expected.b * 255 + 0.5f)}),
                  3);
    }
}

TEST_F(WindowTest, ImagesDrawShapesAndFills) {
    FlatCamera("Main", Color::black, LayerMask::Everything());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    struct Case {
        std::shared_ptr<const Sprite> sprite;
        Image::Type type;
        Image::FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        Vector2 at;
    };
    const Case cases[] = {
        {Sprite::Circle(),
         Image::Type::Simple,
         Image::FillMethod::Radial360,
         1.0f,
         0,
         true,
         {-130.0f, 300.0f}},
        {Sprite::Circle(),
         Image::Type::Filled,
         Image::FillMethod::Radial360,
         0.25f,
         0,
         true,
         {130.0f, 300.0f}},
        {Sprite::RoundedRect(30.0f),
         Image::Type::Filled,
         Image::FillMethod::Horizontal,
         0.5f,
         0,
         true,
         {-130.0f, 0.0f}},
        {nullptr, Image::Type::Filled, Image::FillMethod::Radial90, 0.5f, 0, false, {130.0f, 0.0f}},
        {Sprite::Circle(),
         Image::Type::Filled,
         Image::FillMethod::Radial180,
         0.5f,
         0,
         true,
         {-130.0f, -300.0f}},
        {Sprite::Circle(),
         Image::Type::Filled,
         Image::FillMethod::Vertical,
         0.3f,
         1,
         true,
         {130.0f, -300.0f}},
    };
    std::vector<RectTransform*> rects;
    for (const Case& c : cases) {
        RectTransform& rt = UiElement("Image", canvas.transform(), c.at, {200.0f, 200.0f});
        Image& image = rt.gameObject().AddComponent<Image>();
        image.SetSprite(c.sprite);
        image.SetColor(Color::red);
        image.SetType(c.type);
        image.SetFillMethod(c.method);
        image.SetFillAmount(c.amount);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        rects.push_back(&rt);
    }
    const Png png = Capture("window-test-images.png", 1);
    ASSERT_TRUE(png.Ok());
    // Is the point at (u, v) of image i (0..1 across it, v up) red?
    const auto red = [&](int i, float u, float v) {
        const auto c = rects[static_cast<std::size_t>(i)]->WorldCorners();
        const Pixel p = png.AtScreen({c[0].x + u * (c[2].x - c[0].x), c[0].y + v * (c[2].y - c[0].y), 0.0f});
        return p.r > 200 && p.g < 40;
    };
    // A circle: inside yes, its bounding square's corners no.
    EXPECT_TRUE(red(0, 0.5f, 0.5f));
    EXPECT_FALSE(red(0, 0.05f, 0.05f));
    EXPECT_FALSE(red(0, 0.95f, 0.95f));
    // A quarter of a circle, clockwise from the bottom: the lower-left quadrant, round at its edge.
    EXPECT_TRUE(red(1, 0.3f, 0.3f));
    EXPECT_FALSE(red(1, 0.05f, 0.05f));
    EXPECT_FALSE(red(1, 0.7f, 0.3f));
    EXPECT_FALSE(red(1, 0.3f, 0.7f));
    // Half a rounded rectangle from the left, rounded corners kept.
    EXPECT_TRUE(red(2, 0.25f, 0.5f));
    EXPECT_FALSE(red(2, 0.75f, 0.5f));
    EXPECT_FALSE(red(2, 0.01f, 0.01f));
    // A plain square, half of it counter-clockwise about the bottom-left corner: below the diagonal.
    EXPECT_TRUE(red(3, 0.8f, 0.2f));
    EXPECT_FALSE(red(3, 0.2f, 0.8f));
    // Half a circle from its bottom edge, clockwise: the left half.
    EXPECT_TRUE(red(4, 0.3f, 0.5f));
    EXPECT_FALSE(red(4, 0.7f, 0.5f));
    // The top 30 % of a circle.
    EXPECT_TRUE(red(5, 0.5f, 0.85f));
    EXPECT_FALSE(red(5, 0.5f, 0.6f));
}

TEST_F(WindowTest, PointLightsLightOnlyWithinTheirRange) {
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight(Color::black);
    Camera& camera = MainCamera({0.0f, 8.0f, -0.01f}, Vector3::zero);  // looking straight down
    MeshObject("Floor", Primitives::Plane({10.0f, 10.0f}, 10, 10), LitMaterial(Color::white), Vector3::zero);
    const auto light = [](const Vector3& at, const Color& color) {
        GameObject& go = GameObject::Create("Lamp");
        go.transform().SetPosition(at);
        Light& l = go.AddComponent<Light>();
        l.SetType(LightType::Point);
        l.SetColor(color);
        l.SetRange(1.5f);
        l.SetIntensity(2.0f);
    };
    light({-1.5f, 0.5f, 0.0f}, Color::red);
    light({1.5f, 0.5f, 0.0f}, Color::green);

    const Png png = Capture("window-test-point-lights.png", 1);
    ASSERT_TRUE(png.Ok());
    const Pixel left = png.AtScreen(camera.WorldToScreenPoint({-1.5f, 0.0f, 0.0f}));
    const Pixel right = png.AtScreen(camera.WorldToScreenPoint({1.5f, 0.0f, 0.0f}));
    const Pixel between = png.AtScreen(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}));
    EXPECT_GT(left.r, 150);
    EXPECT_LT(left.g, 10);
    EXPECT_GT(right.g, 150);
    EXPECT_LT(right.r, 10);
    EXPECT_LT(between.Distance({0, 0, 0}), 3);  // 1.5 away from both, and 0.5 up: out of range
}

// A white floor seen from straight above under flat ambient light and a sun with shadows.
struct SunlitFloor {
    Camera& camera;
    Light& sun;
};
SunlitFloor SunlitFloorSeenFromAbove(LightShadows shadows) {
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.25f));
    Camera& camera = MainCamera({0.0f, 8.0f, -0.01f}, Vector3::zero);
    MeshObject("Floor", Primitives::Plane({6.0f, 6.0f}, 6, 6), LitMaterial(Color::white), Vector3::zero);
    Light& sun = GameObject::Create("Sun").AddComponent<Light>();
    sun.SetIntensity(0.7f);
    sun.SetColor(Color::white);
    sun.SetShadows(shadows);
    return {camera, sun};
}

TEST_F(WindowTest, TheSunsShadowDarkensThePlaneUnderABoxAndFollowsTheSun) {
    const auto [camera, sun] = SunlitFloorSeenFromAbove(LightShadows::Soft);
    Transform& sunObject = sun.transform();
    GameObject& box = MeshObject("Box", Primitives::Box({0.6f, 0.6f, 0.6f}), LitMaterial(Color(0.3f, 0.6f, 1.0f)),
                                 {0.0f, 1.5f, 0.0f});

    // The sun travels 0.5 along x and 0.3 along z per unit down: the box's shadow lies at
    // (0.75, 0, 0.45) and the mirror spot (-0.75, 0, -0.45) is in full light.
    const Vector3 shadowSpot{0.75f, 0.0f, 0.45f}, litSpot{-0.75f, 0.0f, -0.45f};
    struct Luma {
        int shadow, lit;
    };
    const auto capture = [&](const std::string& file) {
        const Png png = Capture(file, 1);
        EXPECT_TRUE(png.Ok());
        if (!png.Ok()) return Luma{0, 0};
        return Luma{png.AtScreen(camera.WorldToScreenPoint(shadowSpot)).Luma(),
                    png.AtScreen(camera.WorldToScreenPoint(litSpot)).Luma()};
    };

    sunObject.SetForward(Vector3(0.5f, -1.0f, 0.3f));
    const Luma soft = capture("window-test-shadow-soft.png");
    EXPECT_GT(soft.lit, 150);
    EXPECT_LT(soft.shadow, soft.lit / 2) << "the box's shadow darkens the plane to about its ambient light";
    EXPECT_GT(soft.shadow, 40) << "ambient light is left in the shadow";

    sun.SetShadows(LightShadows::Hard);
    const Luma hard = capture("window-test-shadow-hard.png");
    EXPECT_LT(hard.shadow, hard.lit / 2);

    sun.SetShadowStrength(0.5f);
    const Luma half = capture("window-test-shadow-half.png");
    EXPECT_GT(half.shadow, hard.shadow + 20);
    EXPECT_LT(half.shadow, half.lit - 20);
    sun.SetShadowStrength(1.0f);

    box.GetComponent<MeshRenderer>()->SetCastShadows(false);
    const Luma noCaster = capture("window-test-shadow-no-caster.png");
    EXPECT_LE(std::abs(noCaster.shadow - noCaster.lit), 3) << "a renderer that does not cast throws no shadow";
    box.GetComponent<MeshRenderer>()->SetCastShadows(true);

    sun.SetShadows(LightShadows::None);
    const Luma off = capture("window-test-shadow-off.png");
    EXPECT_LE(std::abs(off.shadow - off.lit), 3) << "a light with shadows off draws none";
    sun.SetShadows(LightShadows::Soft);

    QualitySettings::SetShadowDistance(0.0f);
    const Luma noDistance = capture("window-test-shadow-distance-0.png");
    EXPECT_LE(std::abs(noDistance.shadow - noDistance.lit), 3) << "a shadow distance of 0 draws none";
    QualitySettings::SetShadowDistance(40.0f);

    // Turned to travel towards -x: the shadow moves to the other side, and the old spot is lit.
    sunObject.SetForward(Vector3(-0.5f, -1.0f, 0.3f));
    const Png turned = Capture("window-test-shadow-turned.png", 1);
    ASSERT_TRUE(turned.Ok());
    const int oldSpot = turned.AtScreen(camera.WorldToScreenPoint(shadowSpot)).Luma();
    const int newSpot = turned.AtScreen(camera.WorldToScreenPoint({-0.75f, 0.0f, 0.45f})).Luma();
    EXPECT_GT(oldSpot, 150);
    EXPECT_LT(newSpot, oldSpot / 2);
}

TEST_F(WindowTest, StillCastersKeepTheirShadowsAndAMovingToolCastsOverThem) {
    // The depth of casters that keep still is drawn once and kept; the tool moving every frame is
    // drawn over it. The kept shadows must stay right through the tool's moves, and follow a
    // still caster that moves again.
    const auto [camera, sun] = SunlitFloorSeenFromAbove(LightShadows::Hard);
    GameObject& still = MeshObject("Still", Primitives::Box({0.6f, 0.6f, 0.6f}), LitMaterial(Color(0.3f, 0.6f, 1.0f)),
                                   {-1.5f, 1.0f, 0.0f});
    GameObject& tool = MeshObject("Tool", Primitives::Box({0.6f, 0.6f, 0.6f}), LitMaterial(Color(1.0f, 0.8f, 0.2f)),
                                  {1.5f, 1.0f, 1.0f});
    sun.transform().SetForward(Vector3(0.0f, -1.0f, 0.5f));  // shadows fall 0.5 towards +z per unit down

    // Frames with the tool stepping `step` along z each; returns the luma at each spot after the last.
    const auto frames = [&](int count, float step, const std::string& file, std::initializer_list<Vector3> spots) {
        for (int i = 0; i < count; ++i) {
            const Vector3 p = tool.transform().Position();
            tool.transform().SetPosition({p.x, p.y, p.z + step});
            _world.GetEngine().Frame(TestWorld::kFrame);
            _window->Present();
        }
        std::string error;
        EXPECT_TRUE(_window->SaveScreenshot(file, error)) << error;
        const Png png(file);
        std::vector<int> luma;
        for (const Vector3& spot : spots)
            luma.push_back(png.Ok() ? png.AtScreen(camera.WorldToScreenPoint(spot)).Luma() : -1);
        return luma;
    };
    const auto shadowOf = [](Vector3 caster) { return Vector3(caster.x, 0.0f, caster.z + 0.5f * caster.y); };

    // Long enough for the still box to settle: its shadow comes from the kept map, the tool's (it
    // ends at z = 0) from this frame's draw, and only the tool is drawn.
    const auto settled = frames(20, -0.05f, "window-test-kept-shadow-settled.png",
                                {shadowOf(still.transform().Position()), shadowOf({1.5f, 1.0f, 0.0f}),
                                 {-1.5f, 0.0f, -1.5f}});
    EXPECT_LT(settled[0], settled[2] / 2) << "the still box's shadow";
    EXPECT_LT(settled[1], settled[2] / 2) << "the moving tool's shadow where the tool is now";
    EXPECT_EQ(_window->Backend().GetStats().shadowDrawCalls, 1) << "only the moving tool is drawn into the map";

    // The still box moves once, to the other side: its old spot lights up, the new one darkens.
    const Vector3 oldSpot = shadowOf(still.transform().Position());
    still.transform().SetPosition({-1.5f, 1.0f, -2.0f});
    const auto moved = frames(1, -0.05f, "window-test-kept-shadow-moved.png", {oldSpot, shadowOf(still.transform().Position())});
    EXPECT_GT(moved[0], settled[2] - 10) << "the kept map forgot the box's old place";
    EXPECT_LT(moved[1], settled[2] / 2);

    // The tool stops: once it has settled nothing is drawn into the map, and every shadow stays.
    const Vector3 toolSpot = shadowOf(tool.transform().Position());
    const auto allStill = frames(20, 0.0f, "window-test-kept-shadow-all-still.png",
                                 {toolSpot, shadowOf(still.transform().Position())});
    EXPECT_EQ(_window->Backend().GetStats().shadowDrawCalls, 0) << "nothing moves, nothing is drawn";
    EXPECT_LT(allStill[0], settled[2] / 2) << "the tool's shadow, now kept";
    EXPECT_LT(allStill[1], settled[2] / 2) << "the box's shadow, kept in its new place";
}

TEST_F(WindowTest, CanvasesDrawInSortOrder) {
    FlatCamera("Main", Color::black, LayerMask::Everything());
    const auto square = [](int order, const Color& color) {
        GameObject& go = GameObject::Create("Canvas");
        go.AddComponent<Canvas>().SetSortingOrder(order);
        RectTransform& rt = UiElement("Square", go.transform(), Vector2::zero, {200.0f, 200.0f});
        rt.gameObject().AddComponent<Image>().SetColor(color);
    };
    square(1, Color::green);  // in front: the higher sorting order
    square(0, Color::red);    // created later, behind all the same
    const Png png = Capture("window-test-canvas-order.png", 1);
    ASSERT_TRUE(png.Ok());
    EXPECT_LT(png.At(png.Width() / 2, png.Height() / 2).Distance({0, 255, 0}), 2);
}

}  // namespace
}  // namespace engine::test
