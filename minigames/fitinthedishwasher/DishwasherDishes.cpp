/*
 * Builds one dish in four linked pieces: the dish itself, its slot with the ghost, the slot's
 * trigger and the resting spot outside. BuildDish makes the dish first, because the later pieces
 * store their transforms and the ghost in its ObjectToFit. Dish and trigger are matched by a
 * shared id, while the slot and spot are the two poses DragObject snaps the dish to on release.
 * The helpers above it supply the shapes, touch boxes and leftovers for each kind.
 */
#include "minigames/fitinthedishwasher/DishwasherDishes.h"

#include <memory>
#include <string>
#include <vector>

#include "core/input/InputEventHandler.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "minigames/fitinthedishwasher/DragObject.h"
#include "minigames/fitinthedishwasher/ObjectPlaceTrigger.h"
#include "minigames/fitinthedishwasher/ObjectToFit.h"
#include "minigames/shared/scene/Lathe.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::fitinthedishwasher {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector2;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// The boxes in BoxOf and the blobs in Leftovers are written as plain numbers, not derived from
// these sizes, so a change here has to be carried over there by hand.
constexpr float kPlateRadius = 0.2f;
constexpr float kBowlRadius = 0.17f;
constexpr float kMugRadius = 0.09f;
constexpr float kMugHeight = 0.2f;
// Small across, so a dish counts as in when its middle is within about its own half size of the
// slot's: the slot beside it is too far.
const Vector3 kSlotTriggerSize{0.06f, 0.36f, 0.06f};
const Color kGhost{0.72f, 0.92f, 1.0f, 0.5f};

// Each profile is a list of (radius, height) points turned about the upright axis. It starts on
// the axis at the inner face, runs out to the rim and comes back underneath to the axis at height
// 0, so the mesh is closed and the dish's origin is its foot.
std::shared_ptr<engine::Mesh> BodyMesh(DishKind kind) {
    switch (kind) {
        case DishKind::Plate: {
            const float r = kPlateRadius;
            return stage::Lathe({{0.0f, 0.03f},
                                 {r * 0.62f, 0.03f},
                                 {r * 0.9f, 0.07f},
                                 {r, 0.08f},
                                 {r * 1.02f, 0.065f},
                                 {r * 0.95f, 0.045f},
                                 {r * 0.6f, 0.0f},
                                 {0.0f, 0.0f}},
                                48);
        }
        case DishKind::Bowl: {
            const float r = kBowlRadius;
            return stage::Lathe({{0.0f, 0.015f},
                                 {r * 0.5f, 0.015f},
                                 {r * 0.85f, 0.07f},
                                 {r, 0.14f},
                                 {r * 1.03f, 0.145f},
                                 {r, 0.125f},
                                 {r * 0.75f, 0.03f},
                                 {r * 0.45f, 0.0f},
                                 {0.0f, 0.0f}},
                                40);
        }
        case DishKind::Mug: {
            const float r = kMugRadius;
            return stage::Lathe({{0.0f, 0.02f},
                                 {r * 0.85f, 0.02f},
                                 {r * 0.85f, kMugHeight},
                                 {r, kMugHeight},
                                 {r, 0.0f},
                                 {0.0f, 0.0f}},
                                32);
        }
    }
    // Reached only by a value outside the three kinds.
    return nullptr;
}

// The solid box the touches land on, in the dish's own frame: the dish's size.
void BoxOf(DishKind kind, Vector3& center, Vector3& size) {
    switch (kind) {
        case DishKind::Plate:
            center = {0.0f, 0.04f, 0.0f}, size = {0.42f, 0.12f, 0.42f};
            return;
        case DishKind::Bowl:
            center = {0.0f, 0.07f, 0.0f}, size = {0.36f, 0.16f, 0.36f};
            return;
        case DishKind::Mug:
            // Shifted towards the handle: the box spans x from -0.12 to 0.16, while the mug's wall
            // ends at 0.09.
            center = {0.02f, 0.1f, 0.0f}, size = {0.28f, 0.22f, 0.2f};
            return;
    }
}

// A few leftovers on the dish's face: sauce and crumbs, soup, coffee.
void Leftovers(ObjectBuilder& b, DishKind kind) {
    struct Blob {
        Vector3 at, size;
        Color color;
    };
    std::vector<Blob> blobs;
    switch (kind) {
        case DishKind::Plate:
            // The plate's inner face is at height 0.03. The first blob is centred at 0.034 and
            // 0.018 high, so it spans 0.025 to 0.043 and sits sunk into the face instead of
            // floating over it.
            blobs = {{{0.05f, 0.034f, -0.04f}, {0.15f, 0.018f, 0.1f}, Color(0.74f, 0.32f, 0.18f)},
                     {{-0.07f, 0.034f, 0.06f}, {0.06f, 0.016f, 0.05f}, Color(0.52f, 0.40f, 0.26f)},
                     {{0.0f, 0.034f, 0.08f}, {0.03f, 0.016f, 0.03f}, Color(0.45f, 0.52f, 0.24f)}};
            break;
        case DishKind::Bowl:
            blobs = {{{0.0f, 0.022f, 0.0f}, {0.13f, 0.03f, 0.12f}, Color(0.66f, 0.54f, 0.26f)}};
            break;
        case DishKind::Mug:
            // The coffee is 0.15 across, just under the mug's inner width of 2 * 0.09 * 0.85 =
            // 0.153, so it fills the mug without showing through the wall.
            blobs = {{{0.0f, 0.05f, 0.0f}, {0.15f, 0.012f, 0.15f}, Color(0.36f, 0.24f, 0.16f)}};
            break;
    }
    for (std::size_t i = 0; i < blobs.size(); ++i)
        b.Child("Leftover" + std::to_string(i), [&](ObjectBuilder& blob) {
            // The sphere has radius 0.5 and so a width of 1, which makes the scale the blob's full
            // size in each direction.
            blob.At(blobs[i].at)
                .Scale(blobs[i].size)
                .Apply(stage::Shape(P::Sphere(0.5f, 16, 8), blobs[i].color, 0.5f));
        });
}

// The ring's centre lies 0.025 outside the wall and its radius is 0.05, so its inner side runs
// into the mug and only the outer part shows as a handle. The turn about x stands the flat ring
// upright.
void MugHandle(ObjectBuilder& b, const std::shared_ptr<engine::Material>& material) {
    b.Child("Handle", [&](ObjectBuilder& h) {
        h.At({kMugRadius + 0.025f, kMugHeight * 0.52f, 0.0f})
            .Euler({90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Torus(0.05f, 0.014f, 24, 8), material));
    });
}

// Used for the dish and for its ghost, so the two outlines stay the same.
void Body(ObjectBuilder& b, DishKind kind, const std::shared_ptr<engine::Material>& material) {
    b.Apply(stage::Shape(BodyMesh(kind), material));
    if (kind == DishKind::Mug) MugHandle(b, material);
}

// The ghost is a child of the slot, not of the dish, so it stays in the rack while the dish is
// carried. It starts hidden; DragObject shows it on touch and hides it on release.
void Ghost(ObjectBuilder& slot, DishKind kind, ObjectToFit& dish) {
    slot.Child("Ghost", [&](ObjectBuilder& g) {
        auto material = std::make_shared<engine::Material>(engine::ShaderKind::Transparent, "DishGhost");
        material->SetColor(kGhost);
        Body(g, kind, material);
        // Walks the children too, since a mug's handle has a renderer of its own.
        for (auto* renderer : g.Get().GetComponentsInChildren<engine::MeshRenderer>(true))
            renderer->SetCastShadows(false);
        g.Active(false);
        dish.ghost = engine::Ref<engine::GameObject>(g.Get());
    });
}

// Where the camera's ray through `slot` meets the carry height above it (DragObject::kCarryLift).
Vector3 TriggerPoint(const Vector3& slot, const Vector3& camera) {
    const float rise = camera.y - slot.y;
    // With the camera no higher than the lift, the ratio below would be 1 or more, negative, or a
    // division by zero, so the point is put straight above the slot.
    if (rise <= DragObject::kCarryLift) return slot + Vector3(0.0f, DragObject::kCarryLift, 0.0f);
    // The share of the way to the camera that gains exactly the lift in height. With a lift of 0.7
    // and a camera 2.8 above the slot it is 0.25, a quarter of the way.
    return slot + (camera - slot) * (DragObject::kCarryLift / rise);
}

}  // namespace

ObjectToFit& BuildDish(ObjectBuilder& rack, engine::Transform& outside, const DishLook& look, int index,
                       const DishwasherView& view) {
    const std::string n = std::to_string(index);
    // Ids start at 1: dish 0 and its trigger both carry 1.
    const int id = index + 1;
    // Set inside the first Child call and dereferenced by the later ones, so the dish has to be
    // built first.
    ObjectToFit* dish = nullptr;
    rack.Child("Dish_" + n, [&](ObjectBuilder& b) {
        b.At(look.slot).Euler(look.slotEuler);
        Body(b, look.kind, stage::Lit(look.color, 0.6f));
        Leftovers(b, look.kind);
        Vector3 center, size;
        BoxOf(look.kind, center, size);
        b.With<engine::BoxCollider>([&](engine::BoxCollider& box) {
            box.SetCenter(center);
            box.SetSize(size);
        });
        b.With<engine::Rigidbody>([](engine::Rigidbody& body) {
            body.SetIsKinematic(true);
            body.SetUseGravity(false);
        });
        b.With<InputEventHandler>();
        b.With<DragObject>();
        dish = &b.Get().AddComponent<ObjectToFit>();
        dish->triggerId = id;
    });
    rack.Child("Slot_" + n, [&](ObjectBuilder& s) {
        s.At(look.slot).Euler(look.slotEuler);
        dish->placedLocation = engine::Ref<engine::Transform>(s.transform());
        Ghost(s, look.kind, *dish);
    });
    rack.Child("SlotTrigger_" + n, [&](ObjectBuilder& t) {
        const Vector3 slotWorld = view.rackPosition + look.slot;
        // The point is worked out in world space and then made relative to the rack. Subtracting
        // the position is enough only while the rack is neither turned nor scaled.
        t.At(TriggerPoint(slotWorld, view.camera) - view.rackPosition)
            .Layer(engine::Physics::IgnoreRaycastLayer);
        t.With<engine::BoxCollider>([](engine::BoxCollider& box) {
            box.SetSize(kSlotTriggerSize);
            box.SetIsTrigger(true);
        });
        t.Get().AddComponent<ObjectPlaceTrigger>().triggerId = id;
    });
    ObjectBuilder(outside.gameObject()).Child("Spot_" + n, [&](ObjectBuilder& s) {
        s.At(look.spot - outside.Position()).Euler({0.0f, look.spotYaw, 0.0f});
        dish->unplacedLocation = engine::Ref<engine::Transform>(s.transform());
    });
    return *dish;
}

}  // namespace game::fitinthedishwasher
