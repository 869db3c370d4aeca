/*
 * Builds the physical parts of a fridge: the cabinet with its doors, the bin and the single foods.
 * Each builder creates its objects and stores the references that the behaviours need, so building
 * and wiring stay together. Cabinet, bin and foods share one frame, with x centred on the fridge,
 * y up from the floor and z growing from the front edge inward. The animation clips find the doors
 * by name and rely on the pose in which they were built, so names, angles and clips have to change
 * together.
 */
#include "minigames/refrigeratorcleaning/RefrigeratorParts.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/refrigeratorcleaning/RefrigatorBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorFoodBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigatorTrashBehaviour.h"
#include "minigames/refrigeratorcleaning/RefrigeratorFoods.h"
#include "minigames/shared/scene/StageKit.h"
#include "ui/style/UIWidgets.h"

namespace game::refrigeratorcleaning {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Used both for the angle at which the panels are built and for the turn that shuts them, so the
// doors close exactly whatever the value is.
constexpr float kDoorOpenDegrees = 115.0f;
constexpr float kCompartmentFloor = 1.3f;  // the divider between the main compartment and the crisper
const Color kLiner{0.93f, 0.97f, 0.99f};
const Color kGlass{0.78f, 0.90f, 0.98f};

void Slab(ObjectBuilder& parent, const std::string& name, const Vector3& at, const Vector3& size, const Color& color,
          float gloss = 0.3f) {
    stage::Piece(parent, name, at, P::RoundedBox(size, 0.05f, 3), color, gloss);
}

// The inside of a fridge is lit by its own lamp: what stands in it takes no shadow of the cabinet.
void LitInside(engine::GameObject& inside) {
    // The argument true takes in inactive children as well, so pieces that are switched on later
    // are covered.
    for (engine::MeshRenderer* renderer : inside.GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetReceiveShadows(false);
}

// A door hinged at the fridge's left edge: the pivot's identity pose is open, its panel turned
// out toward the camera.
engine::Transform& BuildDoor(ObjectBuilder& body, const std::string& name, float bottom, float height, const Color& color) {
    engine::Transform* pivot = nullptr;
    body.Child(name, [&](ObjectBuilder& door) {
        door.At({-kFridgeWidth * 0.5f, bottom, -0.02f});
        door.Child("Panel", [&](ObjectBuilder& panel) {
            // The angle sits on the panel and not on the pivot. The closing clip turns the pivot
            // by -115 degrees, which cancels the panel's 115 and leaves the door flat across the
            // front.
            panel.Euler({0.0f, kDoorOpenDegrees, 0.0f});
            // Centred half a width from the pivot, so that the slab's edge lies on the hinge and
            // the door swings instead of spinning about its middle.
            Slab(panel, "Outside", {kFridgeWidth * 0.5f, height * 0.5f, -0.08f}, {kFridgeWidth, height - 0.04f, 0.16f}, color, 0.5f);
            Slab(panel, "Liner", {kFridgeWidth * 0.5f, height * 0.5f, 0.02f}, {kFridgeWidth - 0.2f, height - 0.24f, 0.05f}, kLiner);
            // A door taller than 2 gets three bins, at heights 0.4, 1.35 and 2.3. The lower door
            // is 1.3 high and has room for one.
            for (int i = 0; i < (height > 2.0f ? 3 : 1); ++i)
                Slab(panel, "DoorBin" + std::to_string(i), {kFridgeWidth * 0.5f, 0.4f + 0.95f * static_cast<float>(i), 0.14f},
                     {kFridgeWidth - 0.4f, 0.2f, 0.2f}, Color(0.62f, 0.90f, 0.80f), 0.4f);
            // The handle sits near the free edge, away from the hinge. Its length is capped at 1.2
            // for a tall door; the lower door gets 1.3 * 0.6 = 0.78.
            Slab(panel, "Handle", {kFridgeWidth - 0.15f, height * 0.5f, -0.22f}, {0.08f, std::min(1.2f, height * 0.6f), 0.08f},
                 Color(0.80f, 0.84f, 0.88f), 0.9f);
        });
        pivot = &door.transform();
    });
    return *pivot;
}

std::shared_ptr<engine::AnimatorController> FridgeController() {
    auto finish = std::make_shared<engine::AnimationClip>("Fridge_Finish");
    // The paths run from the object that holds the animator, so they must match the child names
    // given in BuildCabinet. A renamed door would no longer be found by the clip.
    for (const char* door : {"Body/UpperDoor", "Body/LowerDoor"})
        finish->SetCurve(door, AnimatedProperty::LocalEulerY, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.45f, -kDoorOpenDegrees));
    // The hop begins at 0.45 s, the moment the doors are shut, peaks at 0.16 and lands at 0.72 s.
    // The curve sets the root's local height outright, so it expects the fridge to stand at 0.
    finish->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve({{0.45f, 0.0f}, {0.58f, 0.16f}, {0.72f, 0.0f}}));
    auto controller = std::make_shared<engine::AnimatorController>("Fridge");
    controller->AddTrigger("Finish");
    controller->AddState("Idle");
    controller->AddState("Finish", finish);
    controller->AddAnyStateTransition("Finish").When("Finish").ToSelf(false);
    return controller;
}

std::shared_ptr<engine::AnimatorController> LidController() {
    auto open = std::make_shared<engine::AnimationClip>("Lid_Open");
    // The lid is up after 0.12 s, stays at 75 degrees until 0.4 s and is down again at 0.6 s.
    open->SetCurve("", AnimatedProperty::LocalEulerX, AnimationCurve({{0.0f, 0.0f}, {0.12f, 75.0f}, {0.4f, 75.0f}, {0.6f, 0.0f}}));
    auto controller = std::make_shared<engine::AnimatorController>("BinLid");
    controller->AddTrigger("OpenDoor");
    controller->AddState("Closed");
    controller->AddState("Open", open).AddTransition("Closed").ExitTime(1.0f);
    // ToSelf(true) lets a throw restart the clip while the lid is still moving, so quick throws in
    // a row each open it. The fridge's finish uses false, as it should play through once.
    controller->AddAnyStateTransition("Open").When("OpenDoor").ToSelf(true);
    return controller;
}

// "thrown/total" on a white plate on the bin's front: a small world-space canvas.
engine::Text& BuildLabel(ObjectBuilder& bin) {
    engine::Text* text = nullptr;
    bin.Child("Counter", [&](ObjectBuilder& b) {
        // The scale turns canvas units into world size: 170 x 84 becomes 0.85 x 0.42. The can's
        // radius is 0.5, so an offset of 0.53 holds the plate 0.03 in front of it.
        b.At({kBinMouth.x, 0.62f, kBinZ - 0.53f}).Scale(0.005f);
        engine::RectTransform& rect = engine::RectTransform::Require(b.Get());
        rect.SetSizeDelta({170.0f, 84.0f});
        auto& canvas = b.Get().AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        ui_widgets::Box(ui_widgets::Fill("Plate", b.transform()), Color(1.0f, 1.0f, 1.0f), 30.0f);
        // "0/0" is a placeholder until the bin is initialised with its total.
        text = &ui_widgets::Label(ui_widgets::Fill("Count", b.transform()), "0/0", 60, Color(0.16f, 0.22f, 0.32f));
        text->SetRaycastTarget(false);
    });
    return *text;
}

}  // namespace

void BuildCabinet(ObjectBuilder& fridge, RefrigatorBehaviour& behaviour, const Color& body) {
    fridge.Child("Body", [&](ObjectBuilder& cabinet) {
        const float w = kFridgeWidth, h = kFridgeHeight, d = kFridgeDepth;
        Slab(cabinet, "Back", {0.0f, h * 0.5f, d}, {w, h, 0.12f}, body);
        Slab(cabinet, "BackLiner", {0.0f, h * 0.5f + 0.1f, d - 0.08f}, {w - 0.3f, h - 0.5f, 0.04f}, kLiner, 0.2f);
        // Runs for -1 and 1 only. Each wall is 0.14 thick and its centre is pulled in by 0.07,
        // which keeps the outer face flush with the fridge's width.
        for (int side = -1; side <= 1; side += 2)
            Slab(cabinet, side < 0 ? "SideLeft" : "SideRight", {static_cast<float>(side) * (w * 0.5f - 0.07f), h * 0.5f, d * 0.5f},
                 {0.14f, h, d}, body, 0.5f);
        Slab(cabinet, "Top", {0.0f, h - 0.08f, d * 0.5f}, {w, 0.16f, d}, body, 0.5f);
        Slab(cabinet, "Bottom", {0.0f, 0.12f, d * 0.5f}, {w, 0.24f, d}, body, 0.5f);
        // Half of the 0.1 thickness below kCompartmentFloor, so the top face lies exactly at that
        // height.
        Slab(cabinet, "Divider", {0.0f, kCompartmentFloor - 0.05f, d * 0.5f}, {w - 0.2f, 0.1f, d}, body, 0.5f);
        // Only shelves 1 and 2 get a glass slab. Each is centred half its thickness below
        // kShelfTops, the height from which BuildFood places the foods.
        for (int i = 1; i < 3; ++i)
            Slab(cabinet, "Shelf" + std::to_string(i), {0.0f, kShelfTops[i] - 0.025f, d * 0.5f}, {w - 0.24f, 0.05f, d - 0.15f},
                 kGlass, 0.8f);
        Slab(cabinet, "Crisper", {0.0f, 0.72f, 0.12f}, {w - 0.36f, 0.8f, 0.1f}, Color(0.70f, 0.92f, 0.86f), 0.6f);
        cabinet.Child("Lamp", [&](ObjectBuilder& b) {
            b.At({0.0f, h - 0.2f, d * 0.6f}).Apply(stage::Shape(P::RoundedBox({0.6f, 0.06f, 0.2f}, 0.03f, 2), stage::Unlit(Color(1.0f, 0.98f, 0.9f))));
        });
        // Looked up by the names given above, and a name that is not found is skipped silently, so
        // renaming a piece brings the cabinet's shadow back onto it.
        for (const char* inside : {"BackLiner", "Divider", "Shelf1", "Shelf2", "Bottom", "Lamp"})
            if (engine::Transform* piece = cabinet.transform().Find(inside)) LitInside(piece->gameObject());
        // The two doors meet at the divider: the lower one covers 0 to 1.3 and the upper one the
        // rest up to the full height.
        behaviour.UpperDoor = engine::Ref<engine::Transform>(BuildDoor(cabinet, "UpperDoor", kCompartmentFloor, h - kCompartmentFloor, body));
        behaviour.LowerDoor = engine::Ref<engine::Transform>(BuildDoor(cabinet, "LowerDoor", 0.0f, kCompartmentFloor, body));
    });
    // The animator belongs on the fridge's root and not on Body, because the finish clip moves the
    // root itself and reaches the doors through "Body/".
    behaviour.Animator = engine::Ref<engine::Animator>(fridge.Get().AddComponent<engine::Animator>());
    behaviour.Animator->SetController(FridgeController());
}

RefrigatorTrashBehaviour& BuildBin(ObjectBuilder& fridge) {
    RefrigatorTrashBehaviour* trash = nullptr;
    fridge.Child("Bin", [&](ObjectBuilder& bin) {
        trash = &bin.Get().AddComponent<RefrigatorTrashBehaviour>();
        bin.With<engine::BoxCollider>([](engine::BoxCollider& c) {
            // The bin's object stays at the fridge's origin, so the collider is moved out to the
            // can. Centred at half the mouth's height, it reaches from the floor to the mouth.
            c.SetCenter({kBinMouth.x, kBinMouth.y * 0.5f, kBinZ});
            c.SetSize({0.95f, kBinMouth.y, 0.95f});
        });
        const Color can{0.22f, 0.64f, 0.95f}, rim{0.16f, 0.50f, 0.82f};
        bin.Child("Can", [&](ObjectBuilder& b) {
            // Lowering the centre by 0.02 and shortening the can by 0.04 keeps its foot on the
            // floor and ends it 0.04 below the mouth, where the rim covers the edge.
            b.At({kBinMouth.x, kBinMouth.y * 0.5f - 0.02f, kBinZ}).Apply(stage::Shape(P::Cylinder(0.5f, kBinMouth.y - 0.04f, 32), can, 0.5f));
        });
        bin.Child("Rim", [&](ObjectBuilder& b) {
            b.At({kBinMouth.x, kBinMouth.y - 0.03f, kBinZ}).Apply(stage::Shape(P::Torus(0.5f, 0.04f, 32, 8), rim, 0.5f));
        });
        bin.Child("Pedal", [&](ObjectBuilder& b) {
            b.At({kBinMouth.x, 0.08f, kBinZ - 0.55f}).Apply(stage::Shape(P::RoundedBox({0.34f, 0.06f, 0.16f}, 0.02f, 2), rim, 0.6f));
        });
        bin.Child("Lid", [&](ObjectBuilder& lid) {
            // The pivot stands at the back edge of the can, and the cover is shifted forward by
            // the same 0.5 to lie over the mouth. Turning the pivot about x thus lifts the front
            // of the lid like a hinge.
            lid.At({kBinMouth.x, kBinMouth.y, kBinZ + 0.5f});
            lid.Child("Cover", [&](ObjectBuilder& b) {
                b.At({0.0f, 0.03f, -0.5f}).Apply(stage::Shape(P::Cylinder(0.53f, 0.06f, 32), rim, 0.6f));
            });
            trash->SetAnimator(engine::Ref<engine::Animator>(lid.Get().AddComponent<engine::Animator>()));
            lid.Get().GetComponent<engine::Animator>()->SetController(LidController());
        });
        bin.Child("StablePath1", [&](ObjectBuilder& b) {
            trash->StablePath1 = engine::Ref<engine::Transform>(b.At(kBinMouth + Vector3(0.0f, 0.45f, 0.0f)).transform());
        });
        bin.Child("Target", [&](ObjectBuilder& b) {
            trash->Target = engine::Ref<engine::Transform>(b.At({kBinMouth.x, 0.45f, kBinZ}).transform());
        });
        trash->SetText(engine::Ref<engine::Text>(BuildLabel(bin)));
    });
    return *trash;
}

RefrigatorFoodBehaviour& BuildFood(ObjectBuilder& parent, const FoodLayout& layout, int index) {
    RefrigatorFoodBehaviour* food = nullptr;
    parent.Child("Food_" + std::to_string(index), [&](ObjectBuilder& b) {
        // The model comes first because the position and the collider both depend on its size.
        const FoodModel model = BuildFoodModel(b, layout.kind);
        // Keeps the lookup in kShelfTops within range: a layout that asks for shelf 5 gets the top
        // shelf, and -1 the lowest.
        const int shelf = std::clamp(layout.shelf, 0, 2);
        // The origin is the middle of the food, so half its height lifts it onto the shelf, plus a
        // gap of 0.005. An apple 0.7 high sits 0.355 above the shelf top. The y of place is the
        // depth, which becomes z.
        b.At({layout.place.x, kShelfTops[shelf] + model.size.y * 0.5f + 0.005f, layout.place.y});
        b.With<engine::BoxCollider>([&](engine::BoxCollider& c) {
            c.SetSize(model.size);
            c.SetIsTrigger(true);
        });
        // Kinematic, so gravity does not pull the food off its shelf and scripts can move it
        // freely.
        b.With<engine::Rigidbody>([](engine::Rigidbody& r) { r.SetIsKinematic(true); });
        // Called before the hint ring is added, so it reaches the renderers of the model only.
        LitInside(b.Get());
        food = &b.Get().AddComponent<RefrigatorFoodBehaviour>();
        food->FoodType = IsTrash(layout.kind) ? FoodType::Trash : FoodType::Healthy;
        // Spoiled foods start with the flag off; fresh ones can be tapped from the start.
        food->IsInteractable = food->FoodType == FoodType::Healthy;
        if (food->FoodType == FoodType::Trash)
            food->SetCircleAnimator(engine::Ref<engine::Animator>(BuildHintRing(b, model.size)));
    });
    return *food;
}

}  // namespace game::refrigeratorcleaning
