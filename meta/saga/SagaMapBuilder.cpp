/*
 * Builds the map's object tree once and returns its manager, which sits on the root while all that
 * is seen sits in an inactive container below it. The map camera draws island, stages and sky into
 * a texture, and a full-screen image on the map's canvas shows that texture. The manager is
 * created first so that the lighting step can fill its override fields; the stages and the button
 * are handed over once the container is complete. When a stage is activated, its animation's end
 * event travels through the relay and SagaMapStates to the manager's ShowUI().
 */
#include "meta/saga/SagaMapBuilder.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/minigame/SnapshotTexture.h"
#include "core/scene/SceneShapes.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "meta/saga/SagaMapManager.h"
#include "meta/saga/SagaMapStates.h"
#include "ui/UIRootBuilder.h"
#include "ui/style/UIStyle.h"
#include "ui/style/UIWidgets.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::Keyframe;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;
namespace widgets = ui_widgets;

const Vector3 kMapPlace{0.0f, -300.0f, 0.0f};
constexpr int kMapSortingOrder = 120;  // over the heads-up interface and its popups

const Color kSea{0.45f, 0.78f, 0.92f, 1.0f};
const Color kIsland{0.62f, 0.88f, 0.66f, 1.0f};
const Color kSand{0.98f, 0.88f, 0.66f, 1.0f};
const Color kPad{1.0f, 1.0f, 1.0f, 1.0f};
const Color kPadRim{0.11f, 0.68f, 0.86f, 1.0f};
const Color kFlag{1.0f, 0.45f, 0.40f, 1.0f};
const Color kPole{0.95f, 0.95f, 0.97f, 1.0f};
const Color kStar{1.0f, 0.78f, 0.18f, 1.0f};
const Color kTree{0.30f, 0.70f, 0.42f, 1.0f};
const Color kTrunk{0.62f, 0.44f, 0.30f, 1.0f};

// The pads from the front of the island (stage 0) to its back, winding left and right.
const std::array<Vector3, SagaMapManager::STAGE_COUNT_ON_SAGAMAP> kPads{
    Vector3(-1.5f, 0.0f, -4.2f), Vector3(1.5f, 0.0f, -2.0f), Vector3(-1.4f, 0.0f, 0.3f),
    Vector3(1.4f, 0.0f, 2.6f), Vector3(-0.4f, 0.0f, 4.8f)};

using shapes::Shape;

// A piece of the map scaled by `scale`.
void Piece(ObjectBuilder& parent, const std::string& name, const Vector3& at, const Vector3& scale,
           std::shared_ptr<engine::Mesh> mesh, const Color& color) {
    // The lambda holds `mesh` by reference and moves it out, which relies on Child() running it
    // once, before Piece() returns.
    parent.Child(name, [&](ObjectBuilder& b) { b.At(at).Scale(scale).Apply(Shape(std::move(mesh), color)); });
}

// The flag springs up from its pad, overshoots and settles; the star pops in after it. The end
// event shows the continue button.
std::shared_ptr<const engine::AnimatorController> StageController() {
    // Built on the first call and then shared by the stages. The clip finds its targets by the
    // child names "Flag" and "Star", so Stage() must keep those names or the curves move nothing.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto reached = std::make_shared<engine::AnimationClip>("SagaStage_Reached");
        widgets::ScaleCurve(*reached, "Flag",
                            AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.35f, 1.15f), Keyframe(0.5f, 1.0f)}));
        // Depth has its own curve with the same three keys; change both lists together, or the
        // flag looks stretched while it springs.
        reached->SetCurve("Flag", AnimatedProperty::LocalScaleZ,
                          AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.35f, 1.15f), Keyframe(0.5f, 1.0f)}));
        // The two zero keys hold the star invisible until 0.45 s, when the flag is past its peak
        // at 0.35 s. It then grows to 1.3 at 0.7 s and settles at 1 at 0.9 s, so the constant has
        // to stay above 0.7.
        const AnimationCurve star({Keyframe(0.0f, 0.0f), Keyframe(0.45f, 0.0f), Keyframe(0.7f, 1.3f),
                                   Keyframe(kSagaStageAnimationSeconds, 1.0f)});
        widgets::ScaleCurve(*reached, "Star", star);
        reached->SetCurve("Star", AnimatedProperty::LocalScaleZ, star);
        reached->SetCurve("Star", AnimatedProperty::LocalEulerY,
                          AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(kSagaStageAnimationSeconds, 360.0f)}));
        // Placed at the time of the star's last key, so the button cannot show before the star has
        // settled.
        reached->AddEvent(kSagaStageAnimationSeconds, "OnAnimEventNonParam");
        auto c = std::make_shared<engine::AnimatorController>("SagaStage");
        c->AddState("Reached", reached);
        return c;
    }();
    return controller;
}

// Ground level is y = 0: the island box is 0.6 high and centred at -0.3, so its top lies at 0 and
// its foot at -0.6, below the sea at -0.35.
void Island(ObjectBuilder& map) {
    Piece(map, "Sea", {0.0f, -0.35f, 1.0f}, Vector3::one, P::Plane({90.0f, 90.0f}, 1, 1), kSea);
    Piece(map, "Island", {0.0f, -0.3f, 0.3f}, Vector3::one, P::RoundedBox({6.4f, 0.6f, 11.8f}, 0.28f, 3), kIsland);
    // Sand stones along the path between the pads.
    for (std::size_t i = 0; i + 1 < kPads.size(); ++i) {
        for (int s = 1; s <= 4; ++s) {
            // The steps are 0.2, 0.4, 0.6 and 0.8, so no stone lands on a pad's centre. The first
            // stone after pad 0 lies at x = -1.5 + 3.0 * 0.2 = -0.9 and z = -4.2 + 2.2 * 0.2 =
            // -3.76.
            const float t = static_cast<float>(s) / 5.0f;
            const Vector3 a = kPads[i], b = kPads[i + 1];
            const Vector3 at{a.x + (b.x - a.x) * t, 0.02f, a.z + (b.z - a.z) * t};
            Piece(map, "PathStone", at, Vector3::one, P::Cylinder(0.22f, 0.06f, 16), kSand);
        }
    }
    // A few round trees at the island's edges, so it reads as land.
    const std::array<Vector3, 5> trees{Vector3(2.4f, 0.0f, -4.6f), Vector3(-2.5f, 0.0f, -1.4f),
                                       Vector3(2.5f, 0.0f, 0.4f), Vector3(-2.4f, 0.0f, 3.2f),
                                       Vector3(1.9f, 0.0f, 5.2f)};
    for (const Vector3& at : trees) {
        // The trunk, 0.5 high and centred at 0.25, stands on the ground. The crown reaches down to
        // 0.75 - 0.42 = 0.33 and so swallows the trunk's upper end without a gap.
        Piece(map, "Trunk", at + Vector3(0.0f, 0.25f, 0.0f), Vector3::one, P::Cylinder(0.09f, 0.5f, 10), kTrunk);
        Piece(map, "Crown", at + Vector3(0.0f, 0.75f, 0.0f), Vector3::one, P::Sphere(0.42f, 16, 10), kTree);
    }
    for (std::size_t i = 0; i < kPads.size(); ++i) {
        // The rim's top is at 0.07 and the narrower pad's at 0.11, so the pad rises out of the rim
        // and their faces never share a plane and flicker.
        Piece(map, "PadRim", kPads[i] + Vector3(0.0f, 0.03f, 0.0f), Vector3::one, P::Cylinder(0.62f, 0.08f, 28), kPadRim);
        Piece(map, "Pad", kPads[i] + Vector3(0.0f, 0.08f, 0.0f), Vector3::one, P::Cylinder(0.5f, 0.06f, 28), kPad);
    }
}

// Adds one stage on pad `index` and returns its component, which the object tree owns. Object
// names count from 1, the index from 0.
SagaMapStates& Stage(ObjectBuilder& map, std::size_t index) {
    SagaMapStates* stage = nullptr;
    map.Child("Stage" + std::to_string(index + 1), [&](ObjectBuilder& b) {
        // At 0.1 the stage's foot sinks slightly into the pad, whose top is at 0.11. It starts
        // inactive because activation by SagaMapManager::ActivateState() is what sets its
        // animation going.
        b.At(kPads[index] + Vector3(0.0f, 0.1f, 0.0f)).Scale(1.6f).Active(false);
        // The flag's origin is the foot of the pole (1.4 high, centred at 0.7), so scaling from
        // zero makes it grow upwards out of the pad. The star is its own object centred on its
        // sphere and therefore swells in place.
        b.Child("Flag", [](ObjectBuilder& flag) {
            flag.Child("Pole", [](ObjectBuilder& p) {
                p.At({0.0f, 0.7f, 0.0f}).Apply(Shape(P::Cylinder(0.04f, 1.4f, 10), kPole, 0.5f));
            });
            flag.Child("Cloth", [](ObjectBuilder& c) {
                // The cloth's near edge is at 0.28 - 0.26 = 0.02, inside the pole's radius of
                // 0.04, so the two stay joined.
                c.At({0.28f, 1.18f, 0.0f}).Apply(Shape(P::RoundedBox({0.52f, 0.34f, 0.05f}, 0.02f, 1), kFlag));
            });
        });
        b.Child("Star", [](ObjectBuilder& s) {
            s.At({0.0f, 1.75f, 0.0f}).Apply(Shape(P::Sphere(0.2f, 16, 10), kStar, 0.8f));
        });
        auto& animator = b.Get().AddComponent<engine::Animator>();
        // ShowSagaMap() sets the time scale to 0; on scaled time the clip would stand still, its
        // end event would not come and the continue button would stay hidden.
        animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        animator.SetController(StageController());
        auto& relay = b.Get().AddComponent<AnimEventTriggerDetector>();
        stage = &b.Get().AddComponent<SagaMapStates>();
        // Has to be set before the stage first wakes, because SagaMapStates::Awake() subscribes
        // there and skips an empty relay.
        stage->SetEvent(engine::Ref<AnimEventTriggerDetector>(relay));
    });
    return *stage;
}

// Stores the map's lighting in the manager's override fields and changes no global setting itself.
// The sun is a child of the container, so it is switched on and off with the map.
void Lighting(ObjectBuilder& container, SagaMapManager& map) {
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Skybox, "SagaSky");
    sky->SetColor("_SkyColor", Color(0.50f, 0.74f, 0.96f, 1.0f));
    sky->SetColor("_HorizonColor", Color(0.96f, 0.90f, 0.82f, 1.0f));
    // The same values as kSea, so the sky below the horizon matches the water; change the two
    // together.
    sky->SetColor("_GroundColor", Color(0.45f, 0.78f, 0.92f, 1.0f));
    map.SetCustomSkyBox(std::move(sky));
    map.SetUseSkyBoxAsEnvironmentLightingSource(false);
    map.SetAmbientColor(Color(0.42f, 0.42f, 0.44f, 1.0f));
    map.SetUseCustomShadowDistance(true);
    // The island's far corners are about 22 units from the map camera, so 30 keeps the whole
    // island within shadow range.
    map.SetCustomShadowDistance(30.0f);
    container.Child("Sun", [&](ObjectBuilder& b) {
        b.Euler({50.0f, 30.0f, 0.0f}).With<engine::Light>([&](engine::Light& l) {
            l.SetType(engine::LightType::Directional);
            l.SetColor(Color(1.0f, 0.96f, 0.88f, 1.0f));
            l.SetIntensity(0.7f);
            l.SetShadows(engine::LightShadows::Soft);
            l.SetShadowStrength(0.6f);
            map.SetCustomSun(engine::Ref<engine::Light>(l));
        });
    });
}

engine::Button& Interface(ObjectBuilder& container, std::shared_ptr<engine::RenderTexture> picture) {
    engine::Button* button = nullptr;
    container.Child("SagaCanvas", [&](ObjectBuilder& b) {
        b.Layer(kUILayer);
        b.With<engine::Canvas>([](engine::Canvas& c) {
            c.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            c.SetSortingOrder(kMapSortingOrder);
        });
        b.With<engine::CanvasScaler>([](engine::CanvasScaler& s) {
            s.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            s.SetReferenceResolution(ui_style::kReferenceResolution);
            s.SetMatchWidthOrHeight(0.5f);
        });
        engine::Transform& root = b.Get().transform();
        // The map camera's picture over the whole screen, above the level's own interface; it
        // catches every touch while the map shows, so nothing reaches the level below.
        engine::GameObject& image = widgets::Fill("MapPicture", root).gameObject();
        auto& raw = image.AddComponent<engine::RawImage>();
        raw.SetTexture(std::move(picture));
        raw.SetRaycastTarget(true);
        // Created after the picture so that it lies above it; the picture takes touches over the
        // whole screen and would otherwise swallow the tap.
        button = &widgets::PillButton("TapToContinue", root, {0.0f, -350.0f}, {360.0f, 96.0f}, ui_style::kAccent, true);
        widgets::Label(widgets::Fill("Label", button->transform()), "Tap to continue", ui_style::kCaptionText,
                       ui_style::kInkOnAccent);
        button->gameObject().SetActive(false);
    });
    return *button;
}

}  // namespace

// The returned manager still needs Initialize(), which SagaMapManipulator::Awake() calls: until
// then the button has no listener and Instance() does not give this map.
SagaMapManager& BuildSagaMap(engine::Transform* parent) {
    ObjectBuilder root = engine::Build("SagaMap", parent);
    root.At(kMapPlace);
    // On the root and not in the container, so the manager's object is not switched off when
    // HideSagaMap() hides the container.
    SagaMapManager& map = root.Get().AddComponent<SagaMapManager>();
    std::vector<engine::Ref<SagaMapStates>> states;
    engine::Button* button = nullptr;
    root.Child("Container", [&](ObjectBuilder& container) {
        // Set before the children are added, so the camera, sun and stages are built under an
        // inactive parent.
        container.Active(false);
        const std::shared_ptr<engine::RenderTexture> picture = MakeSnapshotTexture();
        container.Child("SagaCamera", [&](ObjectBuilder& b) {
            // Looking down at 46 degrees from a height of 12.5, the view's centre meets the ground
            // about 12.1 units ahead, at z = 0.6, close to the island's middle at 0.3.
            b.At({0.0f, 12.5f, -11.5f}).Euler({46.0f, 0.0f, 0.0f});
            b.With<engine::Camera>([&](engine::Camera& c) {
                c.SetTargetTexture(picture);
                c.SetFieldOfView(52.0f);
                c.SetNearClipPlane(0.5f);
                c.SetFarClipPlane(60.0f);
                c.SetClearFlags(engine::CameraClearFlags::Skybox);
                // All layers except the interface's, which keeps the canvas that shows the picture
                // out of the picture.
                c.SetCullingMask(engine::LayerMask(~engine::LayerMask::Of(kUILayer).value));
            });
        });
        Lighting(container, map);
        Island(container);
        // The order matters: SagaMapManager picks a stage by its position here, so pad 0 belongs
        // to level 5 and pad 4 to level 25.
        for (std::size_t i = 0; i < kPads.size(); ++i) states.emplace_back(Stage(container, i));
        button = &Interface(container, picture);
        map.SetContainer(engine::Ref<engine::GameObject>(container.Get()));
    });
    map.SetStates(std::move(states));
    map.SetTapToContinue(engine::Ref<engine::Button>(*button));
    return map;
}

}  // namespace game
