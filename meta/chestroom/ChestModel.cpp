/*
 * Assembles a chest from primitive shapes and wires it to its behaviour component. The two public
 * builders share one template, which makes the body, heap, lid and label as children of a root
 * object, then adds the collider, animator, event relay and behaviour to that root. All chests
 * play one shared animator controller, whose clips find the moving parts by the child names "Lid",
 * "Heap" and "Label". Renaming a child therefore means renaming its curve path too.
 */
#include "meta/chestroom/ChestModel.h"

#include <memory>
#include <string>

#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/chestroom/RoomShapes.h"
#include "ui/overlays/Floating3DBalloonBuilder.h"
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

// Holds the colours that differ between key chests and the rewarded chest. The heap colours stay
// outside because they follow the kind of money, not the kind of chest.
struct ChestLook {
    Color body;
    Color bodyDark;
    Color band;
    Color lock;
    Color inside;
};

const ChestLook kWoodChest{{0.64f, 0.36f, 0.17f},
                           {0.42f, 0.22f, 0.10f},
                           {1.0f, 0.80f, 0.26f},
                           {0.98f, 0.72f, 0.16f},
                           {0.30f, 0.15f, 0.07f}};
const ChestLook kRoyalChest{{0.26f, 0.36f, 0.92f},
                            {0.16f, 0.22f, 0.66f},
                            {1.0f, 0.82f, 0.28f},
                            {1.0f, 0.90f, 0.45f},
                            {0.10f, 0.12f, 0.36f}};
const Color kGlow{1.0f, 0.90f, 0.50f};
const Color kKeyhole{0.18f, 0.10f, 0.06f};
const Color kGemHeap{0.25f, 0.85f, 0.50f};
const Color kCoinHeap{1.0f, 0.80f, 0.22f};

constexpr float kWidth = 1.1f;
constexpr float kBodyHeight = 0.55f;
constexpr float kDepth = 0.76f;
constexpr float kLidOpenDegrees = 112.0f;  // the front swings up and back
// Canvas units to world units: the 210 by 84 label comes out about 0.88 wide and 0.35 high.
constexpr float kLabelScale = 0.0042f;

// Puts one curve on all three axes, so the part grows and shrinks without distortion.
void ScaleCurve(engine::AnimationClip& clip, const std::string& path, const AnimationCurve& curve) {
    clip.SetCurve(path, AnimatedProperty::LocalScaleX, curve);
    clip.SetCurve(path, AnimatedProperty::LocalScaleY, curve);
    clip.SetCurve(path, AnimatedProperty::LocalScaleZ, curve);
}

// The static local is built on the first call and handed to every chest after that. The controller
// is const and holds no per-chest state; each chest has its own Animator to play it.
std::shared_ptr<const engine::AnimatorController> ChestController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        constexpr float t = kChestOpenSeconds;
        auto closed = std::make_shared<engine::AnimationClip>("Chest_Closed");
        // The closed clip sets every property that the opening moves, so entering this state puts
        // lid, heap and label back whatever they showed before.
        closed->SetCurve("Lid", AnimatedProperty::LocalEulerX, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
        closed->SetCurve("Heap", AnimatedProperty::LocalPositionY,
                         AnimationCurve::Constant(0.0f, 1.0f, 0.22f));
        ScaleCurve(*closed, "Label", AnimationCurve::Constant(0.0f, 1.0f, 0.0f));

        auto open = std::make_shared<engine::AnimationClip>("Chest_Open");
        // The lid overshoots to 120 degrees at 0.38 s and settles back to 112 at the end.
        open->SetCurve("Lid", AnimatedProperty::LocalEulerX,
                       AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.38f, kLidOpenDegrees + 8.0f),
                                       Keyframe(t, kLidOpenDegrees)}));
        // The heap waits 0.2 s for the lid to clear it, rises to 0.5 and sinks back to 0.46.
        open->SetCurve("Heap", AnimatedProperty::LocalPositionY,
                       AnimationCurve({Keyframe(0.0f, 0.22f), Keyframe(0.2f, 0.22f), Keyframe(0.5f, 0.5f),
                                       Keyframe(t, 0.46f)}));
        // The label stays at zero until 0.3 s, peaks at 1.2 times its size at 0.55 s, then
        // settles.
        ScaleCurve(*open, "Label",
                   AnimationCurve({Keyframe(0.0f, 0.0f), Keyframe(0.3f, 0.0f),
                                   Keyframe(0.55f, kLabelScale * 1.2f), Keyframe(t, kLabelScale)}));
        // The event sits on the last key, at the clip's full length of 0.7 s, so it reports a
        // finished opening. Lengthening a curve past t would make it fire before the movement
        // ends.
        open->AddEvent(t, "OnAnimEvent", BaseChestBehaviour::kOpenedEvent);

        // These values continue the last keys of the opening clip (112 degrees, 0.46, full label
        // scale), so the change of state shows no jump. The heap then bobs by 0.03 every 1.6 s.
        // Change an end value above and its partner here together.
        auto opened = std::make_shared<engine::AnimationClip>("Chest_Opened");
        opened->SetCurve("Lid", AnimatedProperty::LocalEulerX,
                         AnimationCurve::Constant(0.0f, 1.0f, kLidOpenDegrees));
        opened->SetCurve(
            "Heap", AnimatedProperty::LocalPositionY,
            AnimationCurve({Keyframe(0.0f, 0.46f), Keyframe(0.8f, 0.49f), Keyframe(1.6f, 0.46f)}));
        ScaleCurve(*opened, "Label", AnimationCurve::Constant(0.0f, 1.0f, kLabelScale));

        auto c = std::make_shared<engine::AnimatorController>("Chest");
        c->AddTrigger(BaseChestBehaviour::kOpenTrigger);
        c->AddState("Closed", closed).loop = true;
        c->AddState("Open", open).AddTransition("Opened").ExitTime(1.0f);
        c->AddState("Opened", opened).loop = true;
        // ToSelf(false) keeps a second trigger from restarting an opening that is already playing.
        c->AddAnyStateTransition("Open").When(BaseChestBehaviour::kOpenTrigger).ToSelf(false);
        return c;
    }();
    return controller;
}

// Heights count from the chest's bottom at y = 0, so a part of height h that stands on the ground
// is centred at h / 2.
void BuildBody(ObjectBuilder& chest, const ChestLook& look) {
    room::Piece(chest, "Body", {0.0f, kBodyHeight * 0.5f, 0.0f},
                P::RoundedBox({kWidth, kBodyHeight, kDepth}, 0.07f, 3), look.body, 0.35f);
    room::Piece(chest, "Base", {0.0f, 0.04f, 0.0f},
                P::RoundedBox({kWidth + 0.06f, 0.08f, kDepth + 0.06f}, 0.03f, 2), look.bodyDark, 0.3f);
    // The step of 2 visits only -1 and 1, which mirrors the band at x = -0.352 and 0.352. The
    // bands are slightly larger than the body in height and depth, so their faces do not coincide
    // with it and flicker.
    for (int side = -1; side <= 1; side += 2) {
        room::Piece(chest, side < 0 ? "BandLeft" : "BandRight",
                    {side * kWidth * 0.32f, kBodyHeight * 0.5f, 0.0f},
                    P::RoundedBox({0.12f, kBodyHeight + 0.02f, kDepth + 0.03f}, 0.03f, 2), look.band, 0.8f);
    }
    // The glow and the heap inside show once the lid is up.
    room::Glow(chest, "Glow", {0.0f, kBodyHeight - 0.02f, 0.0f},
               P::Box({kWidth - 0.14f, 0.02f, kDepth - 0.14f}), kGlow);
}

// The spots are fixed, so every heap has the same five-piece layout. Only the holder "Heap" is
// animated; the pieces keep their offsets and ride along.
void BuildHeap(ObjectBuilder& chest, bool primaryMoney) {
    chest.Child("Heap", [&](ObjectBuilder& heap) {
        heap.At({0.0f, 0.22f, 0.0f});
        const Color color = primaryMoney ? kCoinHeap : kGemHeap;
        const Vector3 spots[] = {{-0.26f, 0.0f, 0.05f},
                                 {0.0f, 0.06f, -0.05f},
                                 {0.25f, 0.0f, 0.08f},
                                 {-0.1f, 0.02f, 0.16f},
                                 {0.14f, 0.04f, -0.14f}};
        int i = 0;
        for (const Vector3& at : spots) {
            const std::string name = "Piece" + std::to_string(i++);
            if (primaryMoney)
                room::Piece(heap, name, at, P::Cylinder(0.14f, 0.05f, 24), color, 0.8f);
            else
                room::Piece(heap, name, at, P::Sphere(0.12f, 8, 2), color, 0.9f);
        }
    });
}

void BuildLid(ObjectBuilder& chest, const ChestLook& look, bool rewarded) {
    // The hinge is the lid's origin, at the back of the body's top; the lid lies in front of it.
    chest.Child("Lid", [&](ObjectBuilder& lid) {
        // Parts of the lid are placed relative to the hinge, which is at y = 0.55, z = 0.38 in the
        // chest. With z = -0.38 below, the shell is centred over the body again, and turning "Lid"
        // alone swings everything.
        lid.At({0.0f, kBodyHeight, kDepth * 0.5f});
        const float z = -kDepth * 0.5f;
        room::Piece(lid, "Shell", {0.0f, 0.13f, z},
                    P::RoundedBox({kWidth + 0.02f, 0.26f, kDepth + 0.02f}, 0.12f, 4), look.body, 0.35f);
        for (int side = -1; side <= 1; side += 2)
            room::Piece(lid, side < 0 ? "BandLeft" : "BandRight", {side * kWidth * 0.32f, 0.13f, z},
                        P::RoundedBox({0.12f, 0.28f, kDepth + 0.05f}, 0.1f, 3), look.band, 0.8f);
        // The dark underside shows once the lid stands open.
        room::Piece(lid, "Underside", {0.0f, -0.005f, z}, P::Box({kWidth - 0.1f, 0.02f, kDepth - 0.1f}),
                    look.inside, 0.1f);
        // Measured from the hinge, the front face is a whole depth away. The lock's centre at
        // -0.79 is -0.41 in the chest, just before the body's front at -0.38.
        room::Piece(lid, "Lock", {0.0f, 0.02f, -kDepth - 0.03f},
                    P::RoundedBox({0.2f, 0.24f, 0.06f}, 0.04f, 2), look.lock, 0.85f);
        // Turned by 90 degrees, the disc faces the front; its centre lies 0.005 before the lock's
        // face so that it stays visible.
        room::Piece(lid, "Keyhole", {0.0f, 0.0f, -kDepth - 0.065f}, P::Cylinder(0.03f, 0.01f, 12), kKeyhole,
                    0.1f, {90.0f, 0.0f, 0.0f});
        // As a child of the lid, the badge swings away with it when the chest opens.
        if (rewarded) BuildVideoBadge(lid, {0.0f, 0.52f, z - 0.1f}, 0.16f);
    });
}

// The money label: a white pill with the amount, above the chest, tilted towards the camera.
engine::Text& BuildLabel(ObjectBuilder& chest, bool primaryMoney) {
    // Filled in by the callback, which must have run before the return below dereferences it.
    engine::Text* text = nullptr;
    chest.Child("Label", [&](ObjectBuilder& b) {
        // The tilt of 12 degrees equals the downward pitch of the room's camera. The scale given
        // here is the full size; the closed clip overrides it with zero.
        b.At({0.0f, 1.72f, 0.1f}).Euler({12.0f, 0.0f, 0.0f}).Scale(kLabelScale);
        engine::RectTransform::Require(b.Get()).SetSizeDelta({210.0f, 84.0f});
        b.Get().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        // The radius of 42 is half the height of 84, which rounds the ends into a pill.
        widgets::Box(widgets::Fill("Plate", b.transform()), ui_style::kCard, 42.0f);
        engine::RectTransform& icon =
            widgets::Rect("Icon", b.transform(), {0.0f, 0.5f}, {16.0f, 0.0f}, {56.0f, 56.0f});
        if (primaryMoney)
            widgets::Coin(icon);
        else
            widgets::Gem(icon);
        // The amount is shifted right to leave room for the icon. The "0" is a placeholder until
        // the behaviour writes an amount into this text.
        text = &widgets::Label(
            widgets::Rect("Amount", b.transform(), {0.5f, 0.5f}, {26.0f, 0.0f}, {140.0f, 80.0f}), "0", 52,
            ui_style::kInk);
        text->SetRaycastTarget(false);
    });
    return *text;
}

// Chest can be any component with the four setters called below. The primaryMoney flag feeds the
// heap, the label icon and the behaviour alike, so what the chest shows agrees with what it
// reports.
template <class Chest>
Chest& BuildChest(engine::Transform& parent, const std::string& name, const ChestLook& look,
                  bool primaryMoney, bool rewarded) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    ObjectBuilder chest(go);
    BuildBody(chest, look);
    BuildHeap(chest, primaryMoney);
    BuildLid(chest, look, rewarded);
    engine::Text& label = BuildLabel(chest, primaryMoney);
    // The collider sits on the root, not on the lid, so the tap area stays the same while the lid
    // moves. It is 1.2 by 1.0 by 0.86, centred at half its height so that it starts at the ground.
    chest.With<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetCenter({0.0f, 0.5f, 0.0f});
        c.SetSize({kWidth + 0.1f, 1.0f, kDepth + 0.1f});
    });
    // The animator must be on the root, since the curve paths name the root's direct children.
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetController(ChestController());
    auto& relay = go.AddComponent<AnimEventTriggerDetector>();
    auto& behaviour = go.AddComponent<Chest>();
    behaviour.SetIsPrimaryScore(primaryMoney);
    behaviour.SetAnimator(engine::Ref<engine::Animator>(animator));
    behaviour.SetAnimEventTriggerDetector(engine::Ref<AnimEventTriggerDetector>(relay));
    behaviour.SetMoneyAmountText(engine::Ref<engine::Text>(label));
    return behaviour;
}

}  // namespace

ChestBehaviour& BuildKeyChest(engine::Transform& parent, const std::string& name, bool primaryMoney) {
    return BuildChest<ChestBehaviour>(parent, name, kWoodChest, primaryMoney, false);
}

// The rewarded chest pays primary money in every case, hence the coins and no parameter for it.
RewardedChestBehaviour& BuildRewardedChest(engine::Transform& parent, const std::string& name) {
    return BuildChest<RewardedChestBehaviour>(parent, name, kRoyalChest, true, true);
}

}  // namespace game
