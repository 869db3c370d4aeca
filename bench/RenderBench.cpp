// The window backend's frame time at 540 x 960 under Mesa's software renderer: 200 still lit
// meshes and a tool that moves over them every frame, four 1024 x 1024 paintables painted every
// frame, 500 particles and a full UI canvas, with the
// sun's soft shadows off and on. Targets: under 16 ms; the shadows at most 30% of the frame. Needs a display; run it by hand on a virtual one:
//
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x1024x24" build/default/bench/render_bench
//
// One iteration is one whole frame: the engine's frame (painting, particles, layout, the draw
// calls) and Present, then glFinish so the time includes the rasterising the driver would
// otherwise defer. Vsync is off (a positive target frame rate), so nothing waits for a display.

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/backend/gl/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Transform.h"
#include "engine/paint/Paintable.h"
#include "engine/paint/Painter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Render.h"
#include "engine/time/Application.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

std::shared_ptr<Material> Lit(const Color& color) {
    auto m = std::make_shared<Material>(ShaderKind::Lit, "lit");
    m->SetColor(color);
    m->SetFloat("_Glossiness", 0.3f);
    return m;
}

GameObject& MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, const Vector3& at) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    go.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return go;
}

template <class T>
T& UiElement(Transform& parent, Vector2 at, Vector2 size) {
    GameObject& go = GameObject::Create("ui", &parent);
    RectTransform& rt = RectTransform::Require(go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return go.AddComponent<T>();
}

void BuildScene(bool lowPoly, bool shadows, std::vector<Ref<Painter>>& painters, Ref<Transform>& tool,
                int& triangles) {
    auto sky = std::make_shared<Material>(ShaderKind::Skybox, "sky");
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(10.0f);
    RenderSettings::SetFogEndDistance(40.0f);
    Build("Sun").Euler({45.0f, 30.0f, 0.0f}).With<Light>([&](Light& sun) {
        sun.SetShadows(shadows ? LightShadows::Soft : LightShadows::None);
    });
    Build("Camera").At({0.0f, 11.0f, -9.0f}).Euler({45.0f, 0.0f, 0.0f}).With<Camera>();

    // 200 meshes, all in view: rounded boxes, spheres and capsules on a 10 x 20 grid, with the
    // primitives' default tessellation (about 820 triangles each) or a low-poly one (about 200).
    const std::shared_ptr<Mesh> shapes[3] = {
        lowPoly ? Primitives::RoundedBox({0.8f, 0.8f, 0.8f}, 0.15f, 1)
                : Primitives::RoundedBox({0.8f, 0.8f, 0.8f}, 0.15f),
        lowPoly ? Primitives::Sphere(0.45f, 14, 9) : Primitives::Sphere(0.45f),
        lowPoly ? Primitives::Capsule(0.3f, 1.0f, 12, 4) : Primitives::Capsule(0.3f, 1.0f)};
    for (int i = 0; i < 200; ++i) {
        const float x = -4.05f + 0.9f * static_cast<float>(i % 10),
                    z = -1.0f + 0.9f * static_cast<float>(i / 10);
        MeshObject("mesh", shapes[i % 3],
                   Lit(Color::HSVToRGB(static_cast<float>(i % 17) / 17.0f, 0.5f, 0.95f)), {x, 0.5f, z});
        triangles += static_cast<int>(shapes[i % 3]->Triangles().size() / 3);
    }

    // The tool: a capsule that sweeps above the grid, casting a moving shadow.
    const std::shared_ptr<Mesh> toolMesh = lowPoly ? Primitives::Capsule(0.3f, 1.2f, 12, 4) : Primitives::Capsule(0.3f, 1.2f);
    tool = MeshObject("tool", toolMesh, Lit(Color(1.0f, 0.85f, 0.2f)), {0.0f, 2.0f, 3.0f}).transform();
    triangles += static_cast<int>(toolMesh->Triangles().size() / 3);

    // Four 1024 x 1024 paintables, each with a painter that moves every frame.
    for (int i = 0; i < 4; ++i) {
        auto texture = std::make_shared<Texture2D>(1024, 1024, Color32(240, 240, 235, 255), "paintable");
        GameObject& plane = MeshObject("paintable", Primitives::Plane({2.0f, 2.0f}, 1, 1), Lit(Color::white),
                                       {-3.3f + 2.2f * static_cast<float>(i), 0.0f, -3.5f});
        plane.GetComponent<MeshRenderer>()->SharedMaterial()->SetMainTexture(texture);
        plane.AddComponent<Paintable>();
        GameObject& tool = GameObject::Create("painter");
        Painter& painter = tool.AddComponent<Painter>();
        painter.SetRadius(0.12f);
        painter.SetColor(Color(0.8f, 0.2f, 0.2f));
        painter.SetHardness(0.5f);
        painters.emplace_back(painter);
    }

    // 500 particles, alive for the whole run.
    GameObject& sparks = GameObject::Create("sparks");
    sparks.transform().SetPosition({0.0f, 3.0f, 2.0f});
    ParticleSystem& ps = sparks.AddComponent<ParticleSystem>();
    ps.Main().startLifetime = 1e6f;
    ps.Main().startSpeed = 0.2f;
    ps.Main().startSize = 0.15f;
    ps.Main().maxParticles = 500;
    ps.Main().startColor = MinMaxGradient(Color(1.0f, 0.8f, 0.1f), Color(0.3f, 0.8f, 1.0f));
    ps.Emission().rateOverTime = 0.0f;
    ps.Shape().shapeType = ParticleSystemShapeType::Sphere;
    ps.Shape().radius = 3.0f;
    ps.Emit(500);

    // A full HUD: top bar with counters, a progress bar, tool buttons, a panel with text.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    Transform& root = canvas.transform();
    const auto rounded = Sprite::RoundedRect(20.0f);
    const auto circle = Sprite::Circle();
    for (int i = 0; i < 3; ++i) {
        Image& pill =
            UiElement<Image>(root, {-170.0f + 170.0f * static_cast<float>(i), 430.0f}, {160.0f, 60.0f});
        pill.SetSprite(rounded);
        pill.SetColor(Color(1.0f, 1.0f, 1.0f, 0.9f));
        UiElement<Image>(root, {-225.0f + 170.0f * static_cast<float>(i), 430.0f}, {44.0f, 44.0f})
            .SetSprite(circle);
        Text& count =
            UiElement<Text>(root, {-150.0f + 170.0f * static_cast<float>(i), 430.0f}, {110.0f, 60.0f});
        count.SetText(std::to_string(1250 * (i + 1)));
        count.SetFontSize(32);
        count.SetAlignment(TextAnchor::MiddleCenter);
        count.SetColor(Color(0.1f, 0.1f, 0.2f));
    }
    Image& bar = UiElement<Image>(root, {0.0f, 360.0f}, {460.0f, 28.0f});
    bar.SetSprite(rounded);
    bar.SetColor(Color(0.3f, 0.8f, 0.4f));
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.6f);
    Image& panel = UiElement<Image>(root, {0.0f, 0.0f}, {440.0f, 260.0f});
    panel.SetSprite(Sprite::RoundedRect(32.0f));
    panel.SetColor(Color(1.0f, 1.0f, 1.0f, 0.85f));
    Text& body = UiElement<Text>(root, {0.0f, 0.0f}, {400.0f, 220.0f});
    body.SetText("Scrub the plates until they shine. Drag to move the sponge; rinse when the bar is full.");
    body.SetFontSize(28);
    body.SetColor(Color(0.15f, 0.15f, 0.25f));
    for (int i = 0; i < 4; ++i) {
        Image& button =
            UiElement<Image>(root, {-195.0f + 130.0f * static_cast<float>(i), -400.0f}, {110.0f, 110.0f});
        button.SetSprite(circle);
        button.SetColor(Color::HSVToRGB(0.1f * static_cast<float>(i), 0.6f, 1.0f));
        Image& ring =
            UiElement<Image>(root, {-195.0f + 130.0f * static_cast<float>(i), -400.0f}, {124.0f, 124.0f});
        ring.SetSprite(circle);
        ring.SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
        ring.SetType(Image::Type::Filled);
        ring.SetFillAmount(0.25f * static_cast<float>(i + 1));
        Text& label = UiElement<Text>(root, {-195.0f + 130.0f * static_cast<float>(i), -480.0f + 0.0f},
                                      {120.0f, 40.0f});
        label.SetText("Tool " + std::to_string(i + 1));
        label.SetFontSize(28);
        label.SetAlignment(TextAnchor::MiddleCenter);
    }
}

void BM_RenderFrame(benchmark::State& state) {
    Engine engine;
    std::string error;
    std::unique_ptr<gl::Window> window = gl::Window::Open({}, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Application::SetTargetFrameRate(1000);  // no vsync
    std::vector<Ref<Painter>> painters;
    Ref<Transform> tool;
    int triangles = 0;
    BuildScene(state.range(0) == 1, state.range(1) == 1, painters, tool, triangles);

    double t = 0.0;
    const auto frame = [&] {
        t += 1.0 / 60.0;
        for (std::size_t i = 0; i < painters.size(); ++i) {
            // A sweep over the plane's middle, a new place every frame.
            const float cx = -3.3f + 2.2f * static_cast<float>(i);
            painters[i]->transform().SetPosition(
                {cx + 0.8f * static_cast<float>(std::sin(t * 1.7 + static_cast<double>(i))), 0.0f,
                 -3.5f + 0.8f * static_cast<float>(std::cos(t * 1.3))});
        }
        tool->SetPosition({3.0f * static_cast<float>(std::sin(t * 0.9)), 2.0f, 3.0f + 2.5f * static_cast<float>(std::cos(t * 0.7))});
        engine.Frame(1.0 / 60.0);
        window->Present();
        glFinish();
    };
    for (int i = 0; i < 10; ++i) frame();  // first uploads and atlases
    const std::uint64_t texelsBefore = window->Backend().GetStats().uploadedTexels;
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const gl::GlRenderBackend::Stats stats = window->Backend().GetStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["shadow_draw_calls"] = stats.shadowDrawCalls;
    state.counters["particles"] = stats.particles;
    state.counters["culled"] = stats.culled;
    state.counters["mesh_triangles"] = triangles;
    state.counters["uploaded_texels_per_frame"] =
        frames > 0 ? static_cast<double>(stats.uploadedTexels - texelsBefore) / static_cast<double>(frames)
                   : 0.0;
    state.counters["width"] = Screen::Width();
    state.counters["height"] = Screen::Height();
}
// First argument 0: the primitives' default tessellation; 1: low-poly meshes. Second argument:
// the sun's soft shadows off (0) or on (1); the difference is the shadows' cost.
BENCHMARK(BM_RenderFrame)
    ->ArgNames({"low_poly", "shadows"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
