/*
 * Draws each food from primitive meshes and reports how large it is. Every shape function adds its
 * parts around the model's origin and returns a box at life size; BuildFoodModel picks the
 * function by kind, shows the model enlarged and enlarges the box to match. That enlarged box is
 * what BuildHintRing expects, as it fits the ring around the food and in front of it. The shapes
 * are made to be seen from negative z, so surface details sit on that side.
 */
#include "minigames/refrigeratorcleaning/RefrigeratorFoods.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::refrigeratorcleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

// Adds one named child with its own mesh and colour. The scale stretches the mesh along its own
// axes before the rotation applies, so the squash of a tilted part follows the part and not the
// food.
void Part(ObjectBuilder& model, const std::string& name, const Vector3& at, const Vector3& euler,
          std::shared_ptr<engine::Mesh> mesh, const Color& color, float gloss, const Vector3& scale = Vector3::one) {
    model.Child(name, [&](ObjectBuilder& b) { b.At(at).Euler(euler).Scale(scale).Apply(stage::Shape(std::move(mesh), color, gloss)); });
}

const Vector3 kNone{0.0f, 0.0f, 0.0f};
// The shapes below are drawn at life size; the fridge shows them larger, so they read on a phone.
constexpr float kFoodScale = 1.4f;

// Dark spots or mould patches over a shape.
void Spots(ObjectBuilder& model, const Vector3* at, int count, float radius, const Color& color) {
    // The caller must pass the exact length of the array as count, since only a pointer arrives
    // here. Each spot is a sphere flattened to 0.55 of its height and centred on the given point,
    // so a point on the surface leaves part of the spot showing.
    for (int i = 0; i < count; ++i)
        Part(model, "Spot" + std::to_string(i), at[i], kNone, P::Sphere(radius, 10, 6), color, 0.05f, {1.0f, 0.55f, 1.0f});
}

Vector3 Apple(ObjectBuilder& m) {
    Part(m, "Fruit", kNone, kNone, P::Sphere(0.22f, 24, 16), Color(0.92f, 0.16f, 0.20f), 0.6f, {1.0f, 0.92f, 1.0f});
    Part(m, "Stem", {0.0f, 0.22f, 0.0f}, {0.0f, 0.0f, 12.0f}, P::Cylinder(0.018f, 0.1f, 8), Color(0.45f, 0.30f, 0.15f), 0.2f);
    Part(m, "Leaf", {0.07f, 0.24f, 0.0f}, {0.0f, 0.0f, -35.0f}, P::Sphere(0.06f, 12, 8), Color(0.30f, 0.78f, 0.30f), 0.3f, {1.4f, 0.35f, 0.7f});
    // The box is written by hand, not measured from the parts, so it has to be adjusted whenever
    // the parts change. It covers the whole look, stem and leaf included, and not just the fruit.
    return {0.46f, 0.5f, 0.46f};
}

Vector3 Carrot(ObjectBuilder& m) {
    Part(m, "Root", kNone, {0.0f, 0.0f, 90.0f}, P::Cone(0.11f, 0.62f, 20), Color(1.0f, 0.55f, 0.12f), 0.4f);
    // The three tops fan out: z runs -0.04, 0, 0.04 while the tilt runs 60, 75, 90 degrees.
    for (int i = 0; i < 3; ++i)
        Part(m, "Top" + std::to_string(i), {-0.34f, 0.0f, -0.04f + 0.04f * static_cast<float>(i)}, {0.0f, 0.0f, 60.0f + 15.0f * static_cast<float>(i)},
             P::Capsule(0.025f, 0.2f, 8, 4), Color(0.30f, 0.76f, 0.30f), 0.3f);
    return {0.8f, 0.26f, 0.26f};
}

Vector3 MilkBottle(ObjectBuilder& m) {
    Part(m, "Bottle", kNone, kNone, P::Capsule(0.16f, 0.62f, 24, 8), Color(0.99f, 0.99f, 0.99f), 0.7f);
    Part(m, "Cap", {0.0f, 0.33f, 0.0f}, kNone, P::Cylinder(0.09f, 0.07f, 20), Color(0.20f, 0.52f, 0.98f), 0.6f);
    // The band's radius of 0.165 is just over the bottle's 0.16; at the same radius the two
    // surfaces would flicker through each other.
    Part(m, "Band", {0.0f, 0.02f, 0.0f}, kNone, P::Cylinder(0.165f, 0.14f, 24), Color(0.30f, 0.62f, 1.0f), 0.4f);
    return {0.34f, 0.72f, 0.34f};
}

Vector3 Broccoli(ObjectBuilder& m) {
    Part(m, "Stalk", {0.0f, -0.1f, 0.0f}, kNone, P::Cylinder(0.07f, 0.26f, 12), Color(0.62f, 0.85f, 0.45f), 0.3f);
    const Vector3 heads[] = {{0.0f, 0.1f, 0.0f}, {-0.12f, 0.06f, 0.02f}, {0.12f, 0.06f, -0.02f}, {0.0f, 0.08f, -0.1f}};
    for (int i = 0; i < 4; ++i) Part(m, "Head" + std::to_string(i), heads[i], kNone, P::Sphere(0.12f, 14, 10), Color(0.16f, 0.62f, 0.26f), 0.2f);
    return {0.46f, 0.5f, 0.4f};
}

Vector3 Egg(ObjectBuilder& m) {
    // The stretch of 1.3 gives a height of 2 * 0.16 * 1.3 = 0.416, which the box rounds up to
    // 0.44.
    Part(m, "Shell", kNone, kNone, P::Sphere(0.16f, 20, 14), Color(1.0f, 0.95f, 0.86f), 0.5f, {1.0f, 1.3f, 1.0f});
    return {0.34f, 0.44f, 0.34f};
}

Vector3 Cheese(ObjectBuilder& m) {
    Part(m, "Wedge", kNone, kNone, P::RoundedBox({0.5f, 0.26f, 0.36f}, 0.04f, 3), Color(1.0f, 0.84f, 0.22f), 0.4f);
    // The wedge is 0.36 deep, so its front face is at z -0.18. The holes sit a hair in front of it
    // and are flattened to 0.3 in depth, which makes them read as discs rather than balls.
    const Vector3 holes[] = {{-0.12f, 0.05f, -0.181f}, {0.1f, -0.04f, -0.181f}, {0.02f, 0.08f, -0.181f}};
    for (int i = 0; i < 3; ++i) Part(m, "Hole" + std::to_string(i), holes[i], kNone, P::Sphere(0.035f, 10, 6), Color(0.92f, 0.70f, 0.12f), 0.2f, {1.0f, 1.0f, 0.3f});
    return {0.52f, 0.28f, 0.38f};
}

Vector3 RottenBanana(ObjectBuilder& m) {
    const Color peel{0.48f, 0.38f, 0.18f};
    // Two capsules tilted 70 degrees in opposite directions overlap near the middle and read as
    // one bent fruit.
    Part(m, "Left", {-0.16f, 0.03f, 0.0f}, {0.0f, 0.0f, -70.0f}, P::Capsule(0.07f, 0.4f, 14, 6), peel, 0.15f);
    Part(m, "Right", {0.16f, 0.03f, 0.0f}, {0.0f, 0.0f, 70.0f}, P::Capsule(0.07f, 0.4f, 14, 6), peel, 0.15f);
    const Vector3 spots[] = {{-0.2f, 0.07f, -0.05f}, {0.05f, -0.03f, -0.06f}, {0.22f, 0.06f, -0.05f}};
    Spots(m, spots, 3, 0.04f, Color(0.20f, 0.16f, 0.09f));
    return {0.66f, 0.24f, 0.2f};
}

Vector3 MouldyBread(ObjectBuilder& m) {
    Part(m, "Slice", kNone, kNone, P::RoundedBox({0.46f, 0.44f, 0.1f}, 0.08f, 3), Color(0.70f, 0.60f, 0.42f), 0.1f);
    // The slice is 0.1 thick, so z -0.05 is its front face and half of each patch bulges out of
    // it.
    const Vector3 spots[] = {{-0.1f, 0.1f, -0.05f}, {0.12f, -0.06f, -0.05f}, {0.0f, -0.14f, -0.05f}, {0.14f, 0.14f, -0.05f}};
    Spots(m, spots, 4, 0.06f, Color(0.40f, 0.50f, 0.30f));
    return {0.48f, 0.46f, 0.2f};
}

Vector3 OldFish(ObjectBuilder& m) {
    const Color scales{0.52f, 0.55f, 0.50f};
    // The squash to 0.7 in depth puts the side of the body at z -0.077. The eye at -0.07 with
    // radius 0.025 therefore still sticks out, and a thicker body would swallow it.
    Part(m, "Body", kNone, {0.0f, 0.0f, 90.0f}, P::Capsule(0.11f, 0.5f, 16, 6), scales, 0.3f, {1.0f, 1.0f, 0.7f});
    Part(m, "Tail", {0.3f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f}, P::Cone(0.1f, 0.16f, 12), Color(0.45f, 0.47f, 0.40f), 0.2f, {1.0f, 1.0f, 0.3f});
    Part(m, "Eye", {-0.19f, 0.03f, -0.07f}, kNone, P::Sphere(0.025f, 8, 6), Color(0.12f, 0.12f, 0.1f), 0.6f);
    const Vector3 spots[] = {{-0.04f, 0.05f, -0.06f}, {0.1f, -0.03f, -0.06f}};
    Spots(m, spots, 2, 0.045f, Color(0.36f, 0.40f, 0.22f));
    return {0.72f, 0.26f, 0.22f};
}

Vector3 SpoiledCarton(ObjectBuilder& m) {
    // The swelling of 1.08 widens the carton to 0.324, with its front face at z -0.162. The
    // stain's centre at -0.166 has to stay in front of that, as the stain is only 0.02 deep to
    // each side.
    Part(m, "Carton", kNone, kNone, P::RoundedBox({0.3f, 0.5f, 0.3f}, 0.05f, 3), Color(0.76f, 0.74f, 0.62f), 0.15f, {1.08f, 1.0f, 1.08f});
    // With four segments the cone becomes a pyramid, which serves as the carton's top.
    Part(m, "Gable", {0.0f, 0.3f, 0.0f}, {0.0f, 45.0f, 0.0f}, P::Cone(0.2f, 0.12f, 4), Color(0.66f, 0.64f, 0.52f), 0.15f);
    Part(m, "Stain", {0.02f, -0.05f, -0.166f}, kNone, P::Sphere(0.1f, 12, 8), Color(0.44f, 0.50f, 0.26f), 0.05f, {1.0f, 1.3f, 0.2f});
    return {0.34f, 0.64f, 0.34f};
}

Vector3 RottenApple(ObjectBuilder& m) {
    Part(m, "Fruit", kNone, kNone, P::Sphere(0.19f, 20, 12), Color(0.46f, 0.32f, 0.18f), 0.1f, {1.0f, 0.8f, 1.0f});
    const Vector3 spots[] = {{-0.08f, 0.06f, -0.14f}, {0.09f, -0.02f, -0.15f}};
    Spots(m, spots, 2, 0.06f, Color(0.24f, 0.18f, 0.10f));
    Part(m, "Stem", {0.0f, 0.16f, 0.0f}, {0.0f, 0.0f, 35.0f}, P::Cylinder(0.016f, 0.09f, 8), Color(0.25f, 0.18f, 0.10f), 0.1f);
    return {0.4f, 0.34f, 0.4f};
}

}  // namespace

// Only the "Model" child is scaled, so the food object keeps scale 1 and its collider needs the
// enlarged size. An apple's box of 0.46 x 0.5 x 0.46 comes back as 0.644 x 0.7 x 0.644. The size
// is filled in by the child's callback, which must have run before the multiplication.
FoodModel BuildFoodModel(ObjectBuilder& food, FoodKind kind) {
    FoodModel model;
    food.Child("Model", [&](ObjectBuilder& m) {
        m.Scale(kFoodScale);
        // There is no default case: a kind added to the enum without a case here gets an empty
        // model and no size of its own.
        switch (kind) {
            case FoodKind::Apple: model.size = Apple(m); break;
            case FoodKind::Carrot: model.size = Carrot(m); break;
            case FoodKind::MilkBottle: model.size = MilkBottle(m); break;
            case FoodKind::Broccoli: model.size = Broccoli(m); break;
            case FoodKind::Egg: model.size = Egg(m); break;
            case FoodKind::Cheese: model.size = Cheese(m); break;
            case FoodKind::RottenBanana: model.size = RottenBanana(m); break;
            case FoodKind::MouldyBread: model.size = MouldyBread(m); break;
            case FoodKind::OldFish: model.size = OldFish(m); break;
            case FoodKind::SpoiledCarton: model.size = SpoiledCarton(m); break;
            case FoodKind::RottenApple: model.size = RottenApple(m); break;
        }
    });
    model.size = model.size * kFoodScale;
    return model;
}

engine::Animator& BuildHintRing(ObjectBuilder& food, const Vector3& size) {
    engine::Animator* animator = nullptr;
    food.Child("HintRing", [&](ObjectBuilder& ring) {
        // The ring clears the larger of width and height by 0.12. An apple of 0.644 x 0.7 gets a
        // radius of 0.35 + 0.12 = 0.47, and its depth of 0.644 puts the ring at z -0.372, just in
        // front of the fruit.
        const float radius = std::max(size.x, size.y) * 0.5f + 0.12f;
        ring.At({0.0f, 0.0f, -size.z * 0.5f - 0.05f})
            .Euler({90.0f, 0.0f, 0.0f})
            .Apply(stage::Shape(P::Torus(radius, 0.035f, 32, 8), stage::Unlit(Color(1.0f, 0.42f, 0.36f))));
        auto pulse = std::make_shared<engine::AnimationClip>("Hint_Pulse");
        // The ring lies in its own xz plane and is tipped upright by 90 degrees, so x and z are
        // the axes that widen it on screen; y would only thicken the tube.
        for (auto axis : {engine::AnimatedProperty::LocalScaleX, engine::AnimatedProperty::LocalScaleZ})
            pulse->SetCurve("", axis, engine::AnimationCurve({{0.0f, 1.0f}, {0.35f, 1.18f}, {0.7f, 1.0f}}));
        auto controller = std::make_shared<engine::AnimatorController>("HintRing");
        controller->AddBool("Feedback", false);
        controller->AddState("Still");
        controller->AddState("Pulse", pulse).loop = true;
        // Feedback is a bool and stays on, so without ToSelf(false) the transition could keep
        // re-entering Pulse and hold it at its first frame.
        controller->AddAnyStateTransition("Pulse").When("Feedback").ToSelf(false);
        animator = &ring.Get().AddComponent<engine::Animator>();
        animator->SetController(controller);
        ring.Active(false);
    });
    return *animator;
}

}  // namespace game::refrigeratorcleaning
