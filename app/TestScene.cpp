/*
 * Builds a small fixed scene out of primitives: sky and ambient light first, then a sun and a
 * camera, four solid shapes, and a canvas with one captioned panel. The helpers in the unnamed
 * namespace create the objects directly in the active scene, so nothing is returned and a second
 * call would add a second set.
 */
#include "app/TestScene.h"

#include <memory>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/render/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

using namespace engine;

namespace {
// Makes a new material at each call, so recolouring one shape leaves the others as they are.
std::shared_ptr<Material> Lit(const Color& color, float gloss = 0.3f) {
    auto m = std::make_shared<Material>(ShaderKind::Lit, "lit");
    m->SetColor(color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

void Shape(const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color, Vector3 at,
           Vector3 euler = {}) {
    Build(name)
        .At(at)
        .Euler(euler)
        .With<MeshFilter>([&](MeshFilter& f) { f.SetSharedMesh(std::move(mesh)); })
        .With<MeshRenderer>([&](MeshRenderer& r) { r.SetSharedMaterial(Lit(color)); });
}

RectTransform& UiChild(const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
    RectTransform& rt = RectTransform::Require(GameObject::Create(name, &parent));
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}
}  // namespace

void BuildTestScene() {
    auto sky = std::make_shared<Material>(ShaderKind::Skybox, "sky");
    sky->SetColor("_SkyColor", Color(0.36f, 0.62f, 0.95f));
    sky->SetColor("_HorizonColor", Color(0.86f, 0.93f, 1.0f));
    sky->SetColor("_GroundColor", Color(0.93f, 0.88f, 0.80f));
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetAmbientMode(AmbientMode::Trilight);
    RenderSettings::SetAmbientSkyColor(Color(0.42f, 0.40f, 0.38f));
    RenderSettings::SetAmbientEquatorColor(Color(0.36f, 0.32f, 0.28f));
    RenderSettings::SetAmbientGroundColor(Color(0.25f, 0.21f, 0.18f));

    Build("Sun").Euler({45.0f, 25.0f, 0.0f}).With<Light>([](Light& l) {
        l.SetColor(Color(1.0f, 0.96f, 0.88f));
    });
    Build("Main Camera")
        .Tag("MainCamera")
        .At({0.0f, 3.2f, -6.5f})
        .Euler({18.0f, 0.0f, 0.0f})
        .With<Camera>([](Camera& c) { c.SetFieldOfView(55.0f); });

    // The heights are chosen so that the shapes rest on y = 0. The floor is 0.4 thick and centred
    // at -0.2, which puts its top at 0; the box is 1.2 high and centred at 0.6, the capsule 1.8
    // high and centred at 0.9.
    Shape("Floor", Primitives::RoundedBox({6.0f, 0.4f, 6.0f}, 0.2f), Color(0.80f, 0.83f, 0.88f),
          {0.0f, -0.2f, 1.0f});
    Shape("Box", Primitives::RoundedBox({1.2f, 1.2f, 1.2f}, 0.25f), Color(0.55f, 0.85f, 0.95f),
          {-1.3f, 0.6f, 0.6f}, {0.0f, 20.0f, 0.0f});
    Shape("Capsule", Primitives::Capsule(0.45f, 1.8f), Color(0.55f, 0.90f, 0.72f), {1.3f, 0.9f, 1.2f});
    Shape("Ring", Primitives::Torus(0.55f, 0.2f, 48, 24), Color(1.0f, 0.55f, 0.45f), {0.1f, 0.75f, -0.6f},
          {70.0f, 0.0f, 0.0f});

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    CanvasScaler& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({540.0f, 960.0f});
    // Sizes are in units of the 540 x 960 reference. The panel's width of 460 leaves 80 units
    // over, 40 on each side when centred.
    RectTransform& panel = UiChild("Panel", canvas.transform(), {0.0f, 330.0f}, {460.0f, 150.0f});
    Image& back = panel.gameObject().AddComponent<Image>();
    back.SetSprite(Sprite::RoundedRect(36.0f));
    back.SetColor(Color(1.0f, 1.0f, 1.0f, 0.92f));
    // A child of the panel, so it moves with it. At 420 x 130 inside 460 x 150 it keeps a margin
    // of 20 units at the sides and 10 above and below.
    RectTransform& label = UiChild("Label", panel.transform(), {0.0f, 0.0f}, {420.0f, 130.0f});
    Text& text = label.gameObject().AddComponent<Text>();
    text.SetText("The game is not built yet");
    text.SetFontSize(30);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color(0.15f, 0.2f, 0.35f));
}

}  // namespace app
