// What clips write: transform components, activity, a renderer's colour through its property
// block, and blend-shape weights, on the animated object and on descendants by path.

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/anim/EventRecorder.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

using P = AnimatedProperty;

// One clip drives five curves at once, read at 0.25, 0.75 and 1.75 s. Paths are relative to the
// animator's object, and an empty path means that object itself.
TEST(ClipCurves, WriteTransformsActivityColourAndBlendShapes) {
    TestWorld world;
    GameObject& root = GameObject::Create("Chest");
    auto& renderer = root.AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>();
    material->SetColor(Color::red);
    renderer.SetSharedMaterial(material);

    GameObject& lid = GameObject::Create("Lid", &root.transform());
    // The y angle 30 and the positions 5 and 7 have no curve. They must survive, since a curve
    // writes its own component only.
    lid.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    lid.transform().SetLocalPosition({5.0f, 0.0f, 7.0f});
    GameObject& sparkle = GameObject::Create("Sparkle", &lid.transform());
    // Starts inactive, so the path lookup must find inactive descendants as well.
    sparkle.SetActive(false);
    GameObject& body = GameObject::Create("Body", &root.transform());
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->AddBlendShape("Squash", {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}});
    auto& skinned = body.AddComponent<SkinnedMeshRenderer>();
    skinned.SetSharedMesh(mesh);

    auto clip = std::make_shared<AnimationClip>("open");
    clip->SetCurve("Lid", P::LocalEulerX, AnimationCurve::Linear(0, 0, 1, 90));
    clip->SetCurve("Lid", P::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 2));
    // The infinite out tangent makes the curve a step: it holds 0 up to the key at 0.5 s instead
    // of sloping towards 1.
    clip->SetCurve("Lid/Sparkle", P::Active,
                   AnimationCurve({Keyframe(0, 0, 0, Mathf::Infinity), Keyframe(0.5f, 1)}));
    // Only alpha is animated; red, green and blue in the property block come from the shared
    // material's colour.
    clip->SetCurve("", P::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("Body", P::BlendShapeWeight, AnimationCurve::Linear(0, 0, 1, 100), "Squash");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Open", clip);
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(c);

    // A quarter of each linear curve: 90 gives 22.5, 2 gives 0.5, the weight 100 gives 25, and
    // alpha falls from 1 to 0.75.
    world.Step(1, 0.25);
    ExpectNear(lid.transform().LocalEulerAngles(), {22.5f, 30.0f, 0.0f}, 1e-3f);
    ExpectNear(lid.transform().LocalPosition(), {5.0f, 0.5f, 7.0f});
    EXPECT_FALSE(sparkle.ActiveSelf());
    EXPECT_NEAR(skinned.GetBlendShapeWeight(0), 25.0f, 1e-4f);
    ExpectNear(renderer.PropertyBlock().GetColor("_Color"), {1.0f, 0.0f, 0.0f, 0.75f});
    EXPECT_EQ(material->color(), Color::red) << "the shared material is never touched";

    // Now at 0.75 s, past the step at 0.5, so Sparkle is active; the angle is 0.75 x 90 = 67.5.
    world.Step(1, 0.5);
    EXPECT_TRUE(sparkle.ActiveSelf());
    ExpectNear(lid.transform().LocalEulerAngles(), {67.5f, 30.0f, 0.0f}, 1e-3f);

    world.Step(1, 1.0);  // past the end of a clip that does not loop: the end pose holds
    EXPECT_NEAR(skinned.GetBlendShapeWeight(0), 100.0f, 1e-4f);
    ExpectNear(renderer.PropertyBlock().GetColor("_Color"), {1.0f, 0.0f, 0.0f, 0.0f});
}

TEST(ClipCurves, MissingTargetsAreLoggedAndSkipped) {
    TestWorld world;
    GameObject& root = GameObject::Create("Root");
    auto clip = std::make_shared<AnimationClip>("c");
    // The curve without a target is set first, so the test also shows that skipping it does not
    // stop the valid curve after it.
    clip->SetCurve("Ghost", P::LocalScaleX, AnimationCurve::Linear(0, 1, 1, 2));
    clip->SetCurve("", P::LocalScaleY, AnimationCurve::Linear(0, 1, 1, 3));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("S", clip);
    auto& animator = root.AddComponent<Animator>();
    // Capturing starts before SetController, so the warning is caught whether it comes there or in
    // the step.
    log::LogCapture capture;
    animator.SetController(c);
    world.Step(1, 0.5);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "'Ghost'"));
    // Halfway from 1 to 3 is 2 on y, while x keeps its 1 because the Ghost curve writes nowhere.
    ExpectNear(root.transform().LocalScale(), {1.0f, 2.0f, 1.0f});
}

TEST(ClipCurves, LayersPlayTheirOwnStatesAndLaterLayersWin) {
    TestWorld world;
    GameObject& root = GameObject::Create("Layered");
    auto base = std::make_shared<AnimationClip>("base");
    // Both layers write x, with 1 here and 5 in the layer above, but only this one writes z. That
    // tells overriding one property apart from replacing the whole pose.
    base->SetCurve("", P::LocalPositionX, AnimationCurve::Constant(0, 1, 1.0f));
    base->SetCurve("", P::LocalPositionZ, AnimationCurve::Constant(0, 1, 3.0f));
    auto top = std::make_shared<AnimationClip>("top");
    top->SetCurve("", P::LocalPositionX, AnimationCurve::Constant(0, 1, 5.0f));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Base", base);
    c->AddLayer("Top");
    // A state with no clip writes nothing, which lets the layer below show through.
    c->AddState("Idle", nullptr, 1);
    c->AddState("Top", top, 1);
    // Needed because Idle was added to this layer first and would otherwise be its default.
    c->SetDefaultState("Top", 1);
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(c);
    world.Step();
    ExpectNear(root.transform().LocalPosition(), {5.0f, 0.0f, 3.0f});
    // The first Top is the layer and the second the state.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(1).IsName("Top.Top"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base"));
    EXPECT_FALSE(animator.HasState(0, "Top"));

    // With Idle playing on the upper layer, nothing overrides x any more, so it returns from 5 to
    // the base layer's 1.
    animator.Play("Idle", 1);
    world.Step();
    ExpectNear(root.transform().LocalPosition(), {1.0f, 0.0f, 3.0f});
}

// An animator that deactivates its own object through a curve stops cleanly.
TEST(ClipCurves, DeactivatingTheAnimatedObjectItselfIsSafe) {
    TestWorld world;
    GameObject& root = GameObject::Create("Self");
    auto clip = std::make_shared<AnimationClip>("hide");
    clip->SetCurve("", P::Active, AnimationCurve({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(0.5f, 0)}));
    // A second curve on the same object, so the update that deactivates it has more than the
    // activity to write.
    clip->SetCurve("", P::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("S", clip);
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(c);
    world.Step(1, 0.25);
    EXPECT_TRUE(root.ActiveSelf());
    // At 0.75 s the stepped curve has dropped to 0, and the object goes inactive in the middle of
    // its own animator's update.
    world.Step(1, 0.5);
    EXPECT_FALSE(root.ActiveSelf());
    // Stepping an inactive object must neither fail nor bring it back.
    world.Step(3);
    root.SetActive(true);  // starts over at time 0, where the curve says active
    world.Step(1, 0.1);
    EXPECT_TRUE(root.ActiveSelf());
}

}  // namespace
}  // namespace engine::test
