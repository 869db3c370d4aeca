/*
 * Builds a shop item out of primitive shapes, with its models, materials, animations and clouds.
 * RecipeOf lists the shapes of a kind, BuildParts turns them into child objects, and BuildShopItem
 * joins a normal and an epic model under one "Body", which the clips of the shared controller
 * move. For the normal model it also gathers a stone and a coloured material per part, so that the
 * item behaviour can swap them. Both models are inactive when the item is returned.
 */
#include "meta/shop/ShopItemModels.h"

#include <memory>
#include <vector>

#include "core/scene/SceneShapes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "meta/shop/ShopMetaCloudParentBehaviour.h"
#include "meta/shop/ShopMetaItemBehaviour.h"

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::Keyframe;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

// Recipes fill these fields by position, so a glowing part has to spell out its gloss and a zero
// rotation before it can set `glow`.
struct Part {
    std::shared_ptr<engine::Mesh> mesh;
    // The position of the shape's centre above the item's origin: a cylinder 6 high at y 3 stands
    // on y 0 and ends at y 6.
    Vector3 at;
    Color color;
    float gloss = 0.3f;
    Vector3 euler = Vector3::zero;
    bool glow = false;  // unlit: lava, brews, light
};

struct Recipe {
    std::vector<Part> normal;
    std::vector<Part> epicExtras;  // added over the normal shapes in the epic model
};

const Color kMarble{0.97f, 0.96f, 0.92f, 1.0f};
const Color kCream{1.0f, 0.93f, 0.80f, 1.0f};
const Color kGold{1.0f, 0.78f, 0.22f, 1.0f};
const Color kSky{0.55f, 0.80f, 1.0f, 1.0f};
const Color kMint{0.56f, 0.90f, 0.72f, 1.0f};
const Color kPaleWood{0.90f, 0.76f, 0.58f, 1.0f};
const Color kIron{0.24f, 0.21f, 0.24f, 1.0f};
const Color kCrimson{0.78f, 0.12f, 0.14f, 1.0f};
const Color kBasalt{0.30f, 0.19f, 0.18f, 1.0f};
const Color kLava{1.0f, 0.48f, 0.10f, 1.0f};
const Color kBrew{0.55f, 1.0f, 0.32f, 1.0f};
const Color kStone{0.60f, 0.60f, 0.63f, 1.0f};

Recipe RecipeOf(ShopItemKind kind) {
    switch (kind) {
        case ShopItemKind::Fountain:
            // The water's radius of 15.5 is the inner edge of the rim, 18 - 2.5. Its top at y 6.1
            // lies just above the basin's top at 6, so the basin does not hide it.
            return {{{P::Cylinder(18, 6, 40), {0, 3, 0}, kMarble},
                     {P::Torus(18, 2.5f, 40, 12), {0, 6, 0}, kGold, 0.7f},
                     {P::Cylinder(15.5f, 1, 40), {0, 5.6f, 0}, kSky, 0.8f},
                     {P::Cylinder(3.5f, 22, 20), {0, 15, 0}, kMarble},
                     {P::Cylinder(9, 3, 32), {0, 26, 0}, kMarble},
                     {P::Sphere(5, 20, 14), {0, 30, 0}, kSky, 0.8f}},
                    {{P::Sphere(5.5f, 20, 14), {0, 37, 0}, kGold, 0.8f},
                     {P::Torus(9, 1.2f, 32, 8), {0, 45, 0}, kGold, 0.8f, {0, 0, 0}, true}}};
        case ShopItemKind::Temple:
            // The layers are stacked by height: base 0 to 6, columns 6 to 32, slab 32 to 37, roof
            // 37 to 49. The roof is a cone with four sides, a pyramid, turned by 45 degrees to
            // line its edges up with the slab.
            return {{{P::RoundedBox({44, 6, 32}, 2, 2), {0, 3, 0}, kMarble},
                     {P::Cylinder(3, 26, 16), {-16, 19, -10}, kCream},
                     {P::Cylinder(3, 26, 16), {16, 19, -10}, kCream},
                     {P::Cylinder(3, 26, 16), {-16, 19, 10}, kCream},
                     {P::Cylinder(3, 26, 16), {16, 19, 10}, kCream},
                     {P::RoundedBox({46, 5, 34}, 2, 2), {0, 34.5f, 0}, kMarble},
                     {P::Cone(26, 12, 4), {0, 43, 0}, kSky, 0.3f, {0, 45, 0}}},
                    {{P::Sphere(9, 24, 16), {0, 45, 0}, kGold, 0.8f},
                     {P::Sphere(3, 16, 10), {0, 57, 0}, kGold, 0.9f, {0, 0, 0}, true}}};
        case ShopItemKind::LightTree:
            // The trunk ends at y 24, inside the large crown sphere that begins at y 18, so no gap
            // shows between them. The small glowing spheres of the epic form sit around the
            // crown's surface.
            return {{{P::Cylinder(4, 24, 16), {0, 12, 0}, kPaleWood},
                     {P::Sphere(14, 24, 16), {0, 32, 0}, kMint},
                     {P::Sphere(10, 20, 14), {-10, 25, 4}, kMint},
                     {P::Sphere(10, 20, 14), {10, 26, -3}, kMint}},
                    {{P::Sphere(3, 14, 10), {-6, 40, -10}, kGold, 0.9f, {0, 0, 0}, true},
                     {P::Sphere(3, 14, 10), {9, 34, -9}, kGold, 0.9f, {0, 0, 0}, true},
                     {P::Sphere(3, 14, 10), {-14, 26, -6}, kGold, 0.9f, {0, 0, 0}, true},
                     {P::Sphere(3, 14, 10), {4, 46, 2}, kGold, 0.9f, {0, 0, 0}, true},
                     {P::Torus(12, 1.2f, 32, 8), {0, 50, 0}, kGold, 0.8f, {0, 0, 0}, true}}};
        case ShopItemKind::Gate:
            // A torus lies flat unless turned, so the epic ring is tipped by 90 degrees to stand
            // upright. Its top is at 52 + 15 = 67, where the glowing sphere sits.
            return {{{P::Cylinder(4, 40, 20), {-16, 20, 0}, kMarble},
                     {P::Cylinder(4, 40, 20), {16, 20, 0}, kMarble},
                     {P::RoundedBox({46, 6, 9}, 2, 2), {0, 42, 0}, kGold, 0.7f},
                     {P::Sphere(9, 20, 12), {-18, 2, -4}, kMarble},
                     {P::Sphere(9, 20, 12), {18, 2, 3}, kMarble}},
                    {{P::Torus(15, 2, 36, 10), {0, 52, 0}, kGold, 0.8f, {90, 0, 0}},
                     {P::Sphere(4, 16, 10), {0, 67, 0}, kGold, 0.9f, {0, 0, 0}, true}}};
        case ShopItemKind::Cauldron:
            // The pot is a whole sphere of radius 16 that is about 12.5 wide from its axis at y
            // 26, hence the rim's radius. The brew reaches y 34.5, above the pot's top at 32, and
            // so shows as a dome. The gold rim of the epic form is slightly larger than the iron
            // one, which is still there beneath it.
            return {{{P::Cylinder(2.5f, 12, 10), {-9, 6, -6}, kIron},
                     {P::Cylinder(2.5f, 12, 10), {9, 6, -6}, kIron},
                     {P::Cylinder(2.5f, 12, 10), {0, 6, 10}, kIron},
                     {P::Sphere(16, 28, 18), {0, 16, 0}, kIron, 0.6f},
                     {P::Torus(12.5f, 2.5f, 36, 10), {0, 26, 0}, kIron, 0.6f},
                     {P::Sphere(11.5f, 24, 14), {0, 23, 0}, kBrew, 0.3f, {0, 0, 0}, true}},  // bubbling over
                    {{P::Torus(12.9f, 2.8f, 36, 10), {0, 26.5f, 0}, kGold, 0.8f},
                     {P::Sphere(4, 14, 10), {-4, 36, 2}, kBrew, 0.3f, {0, 0, 0}, true},
                     {P::Sphere(3, 14, 10), {5, 39, -3}, kBrew, 0.3f, {0, 0, 0}, true},
                     {P::Sphere(2, 12, 8), {1, 45, 1}, kBrew, 0.3f, {0, 0, 0}, true}}};
        case ShopItemKind::Throne:
            // The epic model keeps the iron horns, so the gold ones are a little wider and taller
            // (3.4 by 16 against 3 by 14) to cover them.
            return {{{P::RoundedBox({28, 8, 24}, 2, 2), {0, 8, 0}, kCrimson},
                     {P::RoundedBox({28, 36, 6}, 2, 2), {0, 26, 11}, kCrimson},
                     {P::RoundedBox({5, 12, 22}, 1.5f, 2), {-15, 16, 0}, kIron},
                     {P::RoundedBox({5, 12, 22}, 1.5f, 2), {15, 16, 0}, kIron},
                     {P::Cone(3, 14, 12), {-11, 50, 11}, kIron, 0.4f, {0, 0, -20}},
                     {P::Cone(3, 14, 12), {11, 50, 11}, kIron, 0.4f, {0, 0, 20}}},
                    {{P::RoundedBox({30, 3, 8}, 1, 2), {0, 44, 11}, kGold, 0.8f},
                     {P::Sphere(4, 16, 10), {0, 50, 11}, kLava, 0.5f, {0, 0, 0}, true},
                     {P::Cone(3.4f, 16, 12), {-11, 51, 11}, kGold, 0.8f, {0, 0, -20}},
                     {P::Cone(3.4f, 16, 12), {11, 51, 11}, kGold, 0.8f, {0, 0, 20}}}};
        case ShopItemKind::Volcano:
            // The cone's tip is at y 36; the lava disc around it, from 34.5 to 36.5, hides the
            // point and makes it look like a crater.
            return {{{P::Cone(24, 36, 28), {0, 18, 0}, kBasalt},
                     {P::Cylinder(7, 2, 24), {0, 35.5f, 0}, kLava, 0.3f, {0, 0, 0}, true},
                     {P::Sphere(6, 16, 10), {-16, 4, -10}, kBasalt},
                     {P::Sphere(5, 16, 10), {15, 3, -9}, kBasalt}},
                    {{P::Sphere(7, 20, 14), {0, 42, 0}, kLava, 0.3f, {0, 0, 0}, true},
                     {P::Sphere(4, 16, 10), {-4, 51, 2}, kLava, 0.3f, {0, 0, 0}, true},
                     {P::Torus(10, 1.5f, 32, 8), {0, 38, 0}, kGold, 0.8f}}};
        case ShopItemKind::Lantern:
            // The light is half sunk into the wall: its centre is at z -8 in a body of radius 9,
            // so it stands out by 3 and is seen from the -z side.
            return {{{P::Cylinder(9, 40, 24), {0, 20, 0}, kBasalt},
                     {P::Cone(13, 16, 24), {0, 48, 0}, kCrimson},
                     {P::Sphere(4, 16, 10), {0, 30, -8}, kLava, 0.3f, {0, 0, 0}, true},
                     {P::Cylinder(11, 3, 24), {0, 1.5f, 0}, kIron}},
                    {{P::Cylinder(1.5f, 16, 10), {0, 62, 0}, kGold, 0.8f},
                     {P::Sphere(3.5f, 16, 10), {0, 71, 0}, kLava, 0.3f, {0, 0, 0}, true},
                     {P::Torus(11.5f, 1.5f, 32, 8), {0, 41, 0}, kGold, 0.8f}}};
    }
    // Reached only by a value that is none of the kinds above; such an item has no shapes but
    // still gets its animator and clouds.
    return {};
}

// A greyed-down stone version of `color`: how an item looks while it is only for sale.
Color Stone(const Color& color) {
    // Four fifths stone and one fifth of the part's own colour, so a hint of it remains: gold (1,
    // 0.78, 0.22) becomes about (0.68, 0.64, 0.55).
    return Color(kStone.r * 0.8f + color.r * 0.2f, kStone.g * 0.8f + color.g * 0.2f,
                 kStone.b * 0.8f + color.b * 0.2f, 1.0f);
}

std::shared_ptr<engine::Material> MaterialOf(const Part& part) {
    // An unlit material takes no gloss, so the gloss written in a glowing part's recipe has no
    // effect.
    return part.glow ? shapes::Unlit(part.color) : shapes::Lit(part.color, part.gloss);
}

// Three parallel lists: index i is the same part in each, so they must grow together and keep
// their order.
struct Materials {
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<std::shared_ptr<engine::Material>> locked, unlocked;
};

void BuildParts(ObjectBuilder& model, const std::vector<Part>& parts, Materials* swapped) {
    for (const Part& part : parts) {
        model.Child("Part", [&](ObjectBuilder& b) {
            b.At(part.at).Euler(part.euler);
            auto material = MaterialOf(part);
            b.Apply(shapes::Shape(part.mesh, material));
            // The epic model passes null here: it keeps its full colours and has no stone look to
            // swap to.
            if (!swapped) return;
            // The renderer is expected on the object once the shape has been applied, so this must
            // come after Apply.
            swapped->renderers.emplace_back(*b.Get().GetComponent<engine::MeshRenderer>());
            // Glowing parts get a lit stone material as well, so lava and brews do not shine while
            // the item is merely for sale.
            swapped->locked.push_back(shapes::Lit(Stone(part.color), 0.1f));
            // This is the very material the part already wears, so a new model starts in its
            // unlocked colours until the behaviour swaps them.
            swapped->unlocked.push_back(std::move(material));
        });
    }
}

void Curve(engine::AnimationClip& clip, const std::string& path, AnimatedProperty property,
           std::vector<Keyframe> keys) {
    clip.SetCurve(path, property, AnimationCurve(std::move(keys)));
}

void UniformScale(engine::AnimationClip& clip, const std::string& path, const std::vector<Keyframe>& keys) {
    for (AnimatedProperty p : {AnimatedProperty::LocalScaleX, AnimatedProperty::LocalScaleY, AnimatedProperty::LocalScaleZ})
        Curve(clip, path, p, keys);
}

std::shared_ptr<const engine::AnimatorController> ItemController() {
    // Built on the first call and shared by the items after that; it is const, so no item can
    // change it for the others.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto enable = std::make_shared<engine::AnimationClip>("ShopItem_Enable");
        UniformScale(*enable, "Body", {Keyframe(0, 0), Keyframe(0.35f, 1.15f), Keyframe(0.5f, 1)});
        auto evolve1 = std::make_shared<engine::AnimationClip>("ShopItem_Evolve1");
        // The jump is over at 0.8 s; the last key holds the body down until the clip's end. The
        // keys must stay in time order, so kItemEvolve1Seconds has to be above 0.85, the last
        // fixed key of the scale curve.
        Curve(*evolve1, "Body", AnimatedProperty::LocalPositionY,
              {Keyframe(0, 0), Keyframe(0.45f, 18), Keyframe(0.8f, 0), Keyframe(kItemEvolve1Seconds, 0)});
        // A full turn ends facing the way it began, so nothing jumps when the clip is over; the
        // second evolution makes two turns, 720 degrees.
        Curve(*evolve1, "Body", AnimatedProperty::LocalEulerY, {Keyframe(0, 0), Keyframe(0.8f, 360)});
        UniformScale(*evolve1, "Body",
                     {Keyframe(0, 1), Keyframe(0.2f, 0.85f), Keyframe(0.5f, 1.12f), Keyframe(0.85f, 0.94f),
                      Keyframe(kItemEvolve1Seconds, 1)});
        evolve1->AddEvent(kItemEvolve1Seconds, "EvolveAnimEnd");
        auto evolve2 = std::make_shared<engine::AnimationClip>("ShopItem_Evolve2");
        Curve(*evolve2, "Body", AnimatedProperty::LocalPositionY,
              {Keyframe(0, 0), Keyframe(0.6f, 26), Keyframe(1.1f, 0), Keyframe(kItemEvolve2Seconds, 0)});
        Curve(*evolve2, "Body", AnimatedProperty::LocalEulerY, {Keyframe(0, 0), Keyframe(1.1f, 720)});
        UniformScale(*evolve2, "Body",
                     {Keyframe(0, 1), Keyframe(0.25f, 0.8f), Keyframe(0.6f, 1.25f), Keyframe(1.15f, 0.92f),
                      Keyframe(kItemEvolve2Seconds, 1)});
        // The break comes at 0.6 s, when the body is at its highest (26) and largest (1.25); the
        // keys and this event should be moved together.
        evolve2->AddEvent(0.6f, "WaitForEvolve2Break");
        evolve2->AddEvent(kItemEvolve2Seconds, "EvolveAnimEnd");

        auto c = std::make_shared<engine::AnimatorController>("ShopItem");
        for (const char* trigger : {"Enable", "Evolve1", "Evolve2"}) c->AddTrigger(trigger);
        c->AddState("Idle");
        // None of the three played states leads back to Idle. The animator stays in the last one,
        // whose final keys are the rest pose.
        c->AddState("Enable", enable);
        c->AddState("Evolve1", evolve1);
        c->AddState("Evolve2", evolve2);
        // Because those states are not left on their own, ToSelf(true) is needed for the same
        // trigger to play its clip a second time.
        for (const char* trigger : {"Enable", "Evolve1", "Evolve2"})
            c->AddAnyStateTransition(trigger).When(trigger).ToSelf(true);
        return c;
    }();
    return controller;
}

void BuildClouds(ObjectBuilder& item, const Color& color, engine::Ref<ShopMetaCloudParentBehaviour>& out) {
    static const Vector3 kPuffs[] = {{-11, 0, 0}, {11, 1, 2}, {0, 4, -9}, {1, 3, 9}, {-6, 10, 3}, {7, 11, -3}, {0, 16, 0}};
    // The clouds hang on the item, beside "Body" and not inside it, so the pop-in, jumps and spins
    // do not carry them along.
    item.Child("Clouds", [&](ObjectBuilder& clouds) {
        clouds.At({0, 14, 0});
        for (const Vector3& at : kPuffs)
            clouds.Child("Cloud", [&](ObjectBuilder& b) {
                b.At(at).Scale(ShopMetaCloudParentBehaviour::kOpenScale).Apply(shapes::Shape(P::Sphere(3.2f, 20, 14), color, 0.05f));
            });
        // The component is added after the puffs, which are therefore already its children at that
        // moment.
        out = engine::Ref<ShopMetaCloudParentBehaviour>(clouds.Get().AddComponent<ShopMetaCloudParentBehaviour>());
    });
}

}  // namespace

ShopMetaItemBehaviour& BuildShopItem(engine::Transform& parent, ShopItemKind kind, const Vector3& at, Tier tier,
                                     const Color& cloudColor) {
    const Recipe recipe = RecipeOf(kind);
    ObjectBuilder item(engine::GameObject::Create("Item", &parent));
    item.At(at);
    Materials materials;
    engine::Ref<engine::GameObject> normal, epic;
    // The clips move this child by its name, and with it whichever model is active. The item's own
    // position stays as placed.
    item.Child("Body", [&](ObjectBuilder& body) {
        body.Child("Normal", [&](ObjectBuilder& b) {
            BuildParts(b, recipe.normal, &materials);
            normal = engine::Ref<engine::GameObject>(b.Get());
        });
        body.Child("Epic", [&](ObjectBuilder& b) {
            // The epic model gets its own copy of the normal shapes, since the two models are
            // switched as wholes and share no objects.
            BuildParts(b, recipe.normal, nullptr);
            BuildParts(b, recipe.epicExtras, nullptr);
            b.Active(false);
            epic = engine::Ref<engine::GameObject>(b.Get());
        });
    });
    engine::Ref<ShopMetaCloudParentBehaviour> clouds;
    BuildClouds(item, cloudColor, clouds);
    auto& animator = item.Get().AddComponent<engine::Animator>();
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetController(ItemController());
    auto& behaviour = item.Get().AddComponent<ShopMetaItemBehaviour>();
    behaviour.SetTier(tier);
    behaviour.SetModels(normal, epic);
    // The lists are moved out, so `materials` must not be used after this call.
    behaviour.SetMaterials(std::move(materials.renderers), std::move(materials.locked), std::move(materials.unlocked));
    behaviour.SetCloudParent(clouds);
    // The normal model is switched off last, as the epic one was above; the item shows no model
    // until one of them is activated.
    normal->SetActive(false);
    return behaviour;
}

}  // namespace game
