/*
 * Builds the floating 3D balloons from primitive meshes, and the camera that draws them and takes
 * their taps. BuildKeyBalloon and BuildMoneyBalloon choose place, colour and reward, then
 * BalloonRoot does the shared work: an offset anchor, the balloon object with its collider,
 * animator and element, and below it a child with the skin and the reward. The clips find that
 * child by the name "Body", so the name must stay the same in the curves and in BalloonRoot.
 * Camera and raycaster are limited to kUILayer, so a part left on another layer would be neither
 * drawn nor hit. The camera stands on the negative z side: a more negative z is nearer to the
 * viewer.
 */
#include "ui/overlays/Floating3DBalloonBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIRootBuilder.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleUIElement.h"
#include "ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::Keyframe;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

// Vertical angle in degrees. BuildFloating3DCamera derives its distance from it, so a new value
// changes the perspective but not the height framed at the overlay's plane.
constexpr float kFieldOfView = 40.0f;

const Color kGold{1.0f, 0.80f, 0.22f};
const Color kGoldDark{0.86f, 0.60f, 0.10f};
const Color kGem{0.20f, 0.82f, 0.45f};
const Color kGemLight{0.55f, 0.95f, 0.68f};
const Color kWhite{1.0f, 1.0f, 1.0f};
const Color kInk{0.16f, 0.17f, 0.22f};
const Color kPrimaryBalloon{0.98f, 0.36f, 0.70f};    // pink: apart from the coral of the scenes' targets
const Color kSecondaryBalloon{0.62f, 0.46f, 0.98f};  // violet
const Color kKeyBalloon{0.36f, 0.70f, 0.98f};        // sky blue

std::shared_ptr<engine::Material> Lit(const Color& color, float gloss) {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "BalloonLit");
    m->SetColor(color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

// Returns a function for ObjectBuilder::Apply that adds the mesh and its renderer. The mesh is
// shared by the applications of one returned function, while the material is made anew at each
// one, so recolouring one part leaves the others alone.
auto Shape(std::shared_ptr<engine::Mesh> mesh, const Color& color, float gloss = 0.5f) {
    return [mesh = std::move(mesh), color, gloss](ObjectBuilder& b) {
        b.With<engine::MeshFilter>([&](engine::MeshFilter& f) { f.SetSharedMesh(mesh); });
        b.With<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            r.SetSharedMaterial(Lit(color, gloss));
            r.SetCastShadows(false);
        });
    };
}

void ScaleCurve(engine::AnimationClip& clip, const AnimationCurve& curve) {
    clip.SetCurve("Body", AnimatedProperty::LocalScaleX, curve);
    clip.SetCurve("Body", AnimatedProperty::LocalScaleY, curve);
    clip.SetCurve("Body", AnimatedProperty::LocalScaleZ, curve);
}

// Built on the first call and then shared by the balloons as a const object; what differs between
// balloons lives in their own Animator.
std::shared_ptr<const engine::AnimatorController> BalloonController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto idle = std::make_shared<engine::AnimationClip>("Balloon_Idle");
        ScaleCurve(*idle,
                   AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.9f, 1.04f), Keyframe(1.8f, 1.0f)}));
        auto hit = std::make_shared<engine::AnimationClip>("Balloon_Hit");
        // Squeezes the width to 0.86 while stretching the height to 1.12, so the balloon wobbles
        // instead of just shrinking. Depth has no curve in this clip.
        hit->SetCurve("Body", AnimatedProperty::LocalScaleX,
                      AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.1f, 0.86f), Keyframe(0.3f, 1.0f)}));
        hit->SetCurve("Body", AnimatedProperty::LocalScaleY,
                      AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.1f, 1.12f), Keyframe(0.3f, 1.0f)}));
        auto pop = std::make_shared<engine::AnimationClip>("Balloon_Pop");
        constexpr float kPopSeconds = 0.3f;
        ScaleCurve(
            *pop, AnimationCurve({Keyframe(0.0f, 1.0f), Keyframe(0.1f, 1.25f), Keyframe(kPopSeconds, 0.0f)}));
        // Fires at the same 0.3 s at which the scale reaches 0, so a listener hears of the pop
        // when the balloon has vanished. Both use kPopSeconds and must move together.
        pop->AddEvent(kPopSeconds, "OnAnimEventNonParam");
        auto popped = std::make_shared<engine::AnimationClip>("Balloon_Popped");
        // Holds the scale at 0 after the pop, so the balloon stays invisible until the Reset
        // trigger returns it to Idle.
        ScaleCurve(*popped, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));

        auto c = std::make_shared<engine::AnimatorController>("FloatingBalloon");
        c->AddTrigger("Reset");
        c->AddTrigger("Pop");
        c->AddTrigger("Hit");
        auto& idleState = c->AddState("Idle", idle);
        idleState.loop = true;
        // Hit can be entered from Idle alone, so a tap on a popping or popped balloon does not
        // bring back the wobble.
        idleState.AddTransition("Hit").When("Hit");
        c->AddState("Hit", hit).AddTransition("Idle").ExitTime(1.0f);
        c->AddState("Pop", pop).AddTransition("Popped").ExitTime(1.0f);
        c->AddState("Popped", popped).loop = true;
        // Pop may interrupt the idle or hit animation, but ToSelf(false) keeps a second trigger
        // from restarting a pop that is already running. Reset does allow itself, so it also
        // restarts Idle from its beginning.
        c->AddAnyStateTransition("Pop").When("Pop").ToSelf(false);
        c->AddAnyStateTransition("Idle").When("Reset").ToSelf(true);
        return c;
    }();
    return controller;
}

// The balloon skin under `body`: sphere, highlight, knot and string.
void BalloonSkin(ObjectBuilder& body, const Color& color) {
    const float r = kBalloonRadius;
    body.Child("Skin", [&](ObjectBuilder& b) {
        b.Scale({r, r * 1.12f, r}).Apply(Shape(P::Sphere(1.0f, 40, 24), color, 0.8f));
    });
    body.Child("Highlight", [&](ObjectBuilder& b) {
        // Sits almost on the skin: with the height divided by 1.12, the offsets 0.38, 0.446 and
        // 0.78 lie about 0.98 radii from the centre, so part of the highlight shows through the
        // front at the upper left.
        b.At({-r * 0.38f, r * 0.5f, -r * 0.78f})
            .Scale({r * 0.16f, r * 0.24f, r * 0.1f})
            .Apply(Shape(P::Sphere(1.0f, 16, 10), kWhite, 0.9f));
    });
    body.Child("Knot", [&](ObjectBuilder& b) {
        b.At({0.0f, -r * 1.18f, 0.0f})
            .Scale({r * 0.2f, r * 0.16f, r * 0.2f})
            .Apply(Shape(P::Cone(1.0f, 1.0f, 16), color, 0.6f));
    });
    body.Child("String", [&](ObjectBuilder& b) {
        b.At({0.0f, -r * 1.7f, 0.0f})
            .Scale({r * 0.03f, r * 0.5f, r * 0.03f})
            .Apply(Shape(P::Cylinder(1.0f, 1.0f, 8), kWhite, 0.1f));
    });
}

void Coin(ObjectBuilder& parent, float radius) {
    parent.Child("Coin", [&](ObjectBuilder& coin) {
        // A cylinder stands along y; the quarter turn about x brings its flat face towards the
        // camera.
        coin.Euler({90.0f, 0.0f, 0.0f}).Apply(Shape(P::Cylinder(radius, radius * 0.25f, 40), kGold, 0.7f));
        coin.Child("Rim", [&](ObjectBuilder& b) {
            // After the parent's turn, negative local y points to the camera. The coin's face lies
            // at 0.125 of the radius (half of 0.25), so a rim at 0.14 stands out in front of it.
            b.At({0.0f, -radius * 0.14f, 0.0f})
                .Apply(Shape(P::Torus(radius * 0.72f, radius * 0.07f, 40, 8), kGoldDark, 0.7f));
        });
    });
}

void Gem(ObjectBuilder& parent, float radius) {
    parent.Child("Gem", [&](ObjectBuilder& gem) {
        // Eight segments and two rings make a faceted solid instead of a round ball. Its sides are
        // 45 degrees apart, and 22.5 turns it by half a step.
        gem.Euler({0.0f, 22.5f, 0.0f})
            .Scale({radius, radius * 1.2f, radius})
            .Apply(Shape(P::Sphere(1.0f, 8, 2), kGem, 0.9f));
        gem.Child("Table", [&](ObjectBuilder& b) {
            // These values are in the gem's own scaled units: for a radius of 50 the offset
            // becomes 9 up (0.15 x 60) and 27.5 along the gem's negative z.
            b.At({0.0f, 0.15f, -0.55f}).Scale(0.32f).Apply(Shape(P::Sphere(1.0f, 8, 2), kGemLight, 0.9f));
        });
    });
}

// Builds the parts that the balloon kinds share and returns the element added to the balloon
// object. The reward callback fills the "Reward" child, and rewardOut, if given, receives that
// child. Element must offer the setters used below.
template <class Element>
Element& BalloonRoot(engine::Transform& overlay, const std::string& name, Vector3 start, const Color& color,
                     const std::function<void(ObjectBuilder&)>& reward,
                     engine::Ref<engine::GameObject>* rewardOut) {
    // The balloon's origin (where every opening starts it) is off the middle of the screen, where
    // a mini-game's work usually is.
    engine::GameObject& anchor = engine::GameObject::Create(name + "Start", &overlay);
    // The offset goes on the anchor, which leaves the balloon itself at local position zero.
    anchor.transform().SetLocalPosition(start);
    engine::GameObject& go = engine::GameObject::Create(name, &anchor.transform());
    ObjectBuilder root(go);
    engine::Ref<engine::SphereCollider> collider;
    root.With<engine::SphereCollider>([&](engine::SphereCollider& c) {
        // Slightly more than the skin's tallest extent of 1.12 radii, so the whole skin can be
        // tapped, though not the string hanging below it.
        c.SetRadius(kBalloonRadius * 1.15f);
        collider = engine::Ref<engine::SphereCollider>(c);
    });
    root.Child("Body", [&](ObjectBuilder& body) {
        BalloonSkin(body, color);
        body.Child("Reward", [&](ObjectBuilder& b) {
            // Just in front of the skin, whose nearest point is one radius from the centre. As a
            // child of Body, the reward also breathes, wobbles and vanishes with the balloon.
            b.At({0.0f, 0.0f, -kBalloonRadius * 1.05f});
            reward(b);
            if (rewardOut) *rewardOut = engine::Ref<engine::GameObject>(b.Get());
        });
    });
    auto& animator = go.AddComponent<engine::Animator>();
    // Unscaled time keeps the balloon animating while the game's time scale is 0.
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetController(BalloonController());
    // Placed on the object that carries the Animator, so that the event in the pop clip can reach
    // it; the element gets a reference to it below.
    auto& relay = go.AddComponent<AnimEventTriggerDetector>();
    auto& element = go.AddComponent<Element>();
    element.SetCollider(collider);
    element.SetSpeed(140.0f);
    element.SetAnimator(engine::Ref<engine::Animator>(animator));
    element.SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector>(relay));
    element.SetColliders({engine::Ref<engine::Collider>(*collider)});
    // Has to come after the children are built, because only those present at the time of the call
    // are visited. Starting from the anchor covers the balloon and its reward.
    SetLayerRecursively(anchor, kUILayer);
    return element;
}

}  // namespace

// The disc and the triangle are siblings, so the disc's turn towards the camera does not turn the
// triangle.
void BuildVideoBadge(ObjectBuilder& parent, Vector3 at, float radius) {
    // No layer is set here. In BuildMoneyBalloon the badge is covered by the layer pass at the end
    // of BalloonRoot; another caller has to see to the layer itself.
    parent.Child("VideoBadge", [&](ObjectBuilder& badge) {
        badge.At(at);
        badge.Child("Disc", [&](ObjectBuilder& b) {
            b.Euler({90.0f, 0.0f, 0.0f}).Apply(Shape(P::Cylinder(radius, radius * 0.2f, 32), kWhite, 0.3f));
        });
        badge.Child("Play", [&](ObjectBuilder& b) {
            // A cone with three sides serves as the triangle. The turn of -90 degrees about z
            // points its tip to the right, and the thin z scale flattens it. Its offset of 0.2
            // radii puts it in front of the disc, whose face lies at 0.1.
            b.At({-radius * 0.2f, 0.0f, -radius * 0.2f})
                .Euler({0.0f, 0.0f, -90.0f})
                .Scale({radius * 0.42f, radius * 0.62f, radius * 0.1f})
                .Apply(Shape(P::Cone(1.0f, 1.0f, 3), kInk, 0.1f));
        });
    });
}

// Visits the object and its descendants depth first. Children added later keep their own layer, so
// call it once the tree is complete.
void SetLayerRecursively(engine::GameObject& root, int layer) {
    root.SetLayer(layer);
    engine::Transform& t = root.transform();
    for (int i = 0; i < t.ChildCount(); ++i) SetLayerRecursively(t.GetChild(i)->gameObject(), layer);
}

engine::Camera& BuildFloating3DCamera(engine::Transform& overlaysParent) {
    // Frame the parent's rectangle: at distance d a vertical field of view f sees 2 d tan(f / 2).
    float height = 960.0f;
    Vector3 centre = overlaysParent.Position();
    if (auto* rect = overlaysParent.gameObject().GetComponent<engine::RectTransform>()) {
        // Corners 0 and 1 give the height of one side edge; the mean of the opposite corners 0 and
        // 2 is the centre, wherever the pivot lies.
        const auto corners = rect->WorldCorners();
        height = std::abs(corners[1].y - corners[0].y);
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    // A rectangle with no height yet would give distance 0 and put both clip planes at 0, so the
    // default is used in its place.
    if (height <= 0.0f) height = 960.0f;
    // With a height of 960 this is 480 / tan(20 degrees), about 1319, so one unit in the overlay's
    // plane keeps the size it has in the rectangle. The near and far planes then fall at about 659
    // and 1978.
    const float d = height * 0.5f / std::tan(kFieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    engine::GameObject& go = engine::GameObject::Create("Floating3DCamera");
    go.transform().SetPosition(centre - Vector3(0.0f, 0.0f, d));
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetFieldOfView(kFieldOfView);
    camera.SetNearClipPlane(d * 0.5f);
    camera.SetFarClipPlane(d * 1.5f);
    // Clearing depth alone keeps the picture already drawn and lets the balloons appear on top of
    // it, whatever the distance of the scene behind.
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    camera.SetCullingMask(engine::LayerMask::Of(kUILayer));
    camera.SetDepth(50.0f);
    auto& raycaster = go.AddComponent<engine::PhysicsRaycaster>();
    raycaster.SetEventMask(engine::LayerMask::Of(kUILayer));
    return camera;
}

engine::GameObject& BuildKeyModel(const std::string& name, engine::Transform& parent, float height) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    ObjectBuilder key(go);
    // With u as half the height, the bow reaches up to 1.06 u (0.55 + 0.38 + 0.13) and the shaft
    // down to -0.925 u, so a height of 100 gives a key about 99 tall.
    const float u = height / 2.0f;  // the model is two units tall
    key.Child("Bow", [&](ObjectBuilder& b) {
        b.At({0.0f, u * 0.55f, 0.0f})
            .Euler({90.0f, 0.0f, 0.0f})
            .Apply(Shape(P::Torus(u * 0.38f, u * 0.13f, 32, 10), kGold, 0.8f));
    });
    key.Child("Shaft", [&](ObjectBuilder& b) {
        b.At({0.0f, -u * 0.3f, 0.0f}).Apply(Shape(P::Cylinder(u * 0.1f, u * 1.25f, 16), kGold, 0.8f));
    });
    key.Child("Tooth1", [&](ObjectBuilder& b) {
        b.At({u * 0.18f, -u * 0.8f, 0.0f})
            .Apply(Shape(P::Box({u * 0.3f, u * 0.14f, u * 0.14f}), kGoldDark, 0.7f));
    });
    key.Child("Tooth2", [&](ObjectBuilder& b) {
        b.At({u * 0.14f, -u * 0.55f, 0.0f})
            .Apply(Shape(P::Box({u * 0.22f, u * 0.12f, u * 0.12f}), kGoldDark, 0.7f));
    });
    // Done here as well as in BalloonRoot, so a key built on its own below another parent is also
    // seen by the balloon camera.
    SetLayerRecursively(go, kUILayer);
    return go;
}

Floating3DRewardedKeyBubbleUIElement& BuildKeyBalloon(engine::Transform& overlay) {
    engine::Ref<engine::GameObject> keyObject;
    auto& element = BalloonRoot<Floating3DRewardedKeyBubbleUIElement>(
        overlay, "KeyBalloon", Vector3(-170.0f, -260.0f, 0.0f), kKeyBalloon,
        [](ObjectBuilder& reward) { BuildKeyModel("Key", reward.Get().transform(), kBalloonRadius * 1.2f); },
        &keyObject);
    // BalloonRoot has filled keyObject by the time it returns. It refers to the "Reward" holder,
    // with the key model as its child, so moving or hiding it takes the model along.
    element.SetKeyObject(keyObject);
    return element;
}

Floating3DRewardedMoneyBubbleUIElement& BuildMoneyBalloon(engine::Transform& overlay,
                                                          OverlayTypes moneyType) {
    // Only the secondary type is tested: another value gets the pink coin balloon at the upper
    // left, while the secondary one gets the violet gem balloon at the upper right. The type
    // itself is handed to the element unchanged.
    const bool secondary = moneyType == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
    auto& element = BalloonRoot<Floating3DRewardedMoneyBubbleUIElement>(
        overlay, secondary ? "SecondaryMoneyBalloon" : "PrimaryMoneyBalloon",
        secondary ? Vector3(170.0f, 230.0f, 0.0f) : Vector3(-170.0f, 230.0f, 0.0f),
        secondary ? kSecondaryBalloon : kPrimaryBalloon,
        [secondary](ObjectBuilder& reward) {
            if (secondary)
                Gem(reward, kBalloonRadius * 0.42f);
            else
                Coin(reward, kBalloonRadius * 0.5f);
            // Lower right of the reward and 4 units nearer to the camera. As a child of the reward
            // it moves and scales with the coin or gem.
            BuildVideoBadge(reward, {kBalloonRadius * 0.55f, -kBalloonRadius * 0.55f, -4.0f},
                            kBalloonRadius * 0.26f);
        },
        nullptr);
    element.SetMoneyBubbleType(moneyType);
    return element;
}

}  // namespace game
