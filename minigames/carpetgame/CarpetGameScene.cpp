/*
 * Assembles the carpet-beating template: garden light and camera, the beater with its three looks
 * and its swing, the hit counter on the canvas, the levels and the tool picker. One list of
 * variants runs through the construction: BuildBeater adds the models, the icons follow, and the
 * picker takes over the finished list. The counter has to exist before the levels, which are given
 * its label and its pop animator.
 */
#include "minigames/carpetgame/CarpetGameScene.h"

#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/util/AnimEventTriggerDetector.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/carpetgame/CarpetGame_MinigameManager.h"
#include "minigames/carpetgame/CarpetGame_SopaBehaviour.h"
#include "minigames/carpetgame/CarpetLevels.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolIcon.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "ui/style/UIWidgets.h"

namespace game::carpetgame {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::ObjectBuilder;
namespace P = engine::Primitives;

namespace {

stage::Lighting GardenLight() {
    stage::Lighting light;
    light.skyTop = {0.45f, 0.70f, 0.98f};
    light.skyHorizon = {0.86f, 0.94f, 1.0f};
    light.ambient = {0.46f, 0.44f, 0.40f};
    light.sunEuler = {40.0f, -25.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

stage::CameraPose CarpetCamera() {
    stage::CameraPose pose;
    // Almost level: tilted down by 2 degrees, the view's centre passes z = 0 at a height of about
    // 2.5 - 8.8 * tan(2°) = 2.19.
    pose.position = {0.0f, 2.5f, -8.8f};
    pose.euler = {2.0f, 0.0f, 0.0f};
    pose.fieldOfView = 50.0f;
    pose.background = {0.86f, 0.94f, 1.0f};
    return pose;
}

// Shared by the model and the icon of a variant, so the two match in colour.
struct BeaterLook {
    Color handle, head;
};
// Indexed by variant. The models are built by a loop up to 3 and the icons by one up to
// ToolSetHandler::kVariantCount, so the table needs an entry for each index of both.
const BeaterLook kBeaters[3] = {
    {{0.95f, 0.75f, 0.45f}, {0.98f, 0.88f, 0.62f}},  // cane on a wooden handle
    {{0.25f, 0.60f, 1.0f}, {1.0f, 1.0f, 1.0f}},      // white wire on a sky-blue handle
    {{0.60f, 0.30f, 0.95f}, {1.0f, 0.82f, 0.20f}},   // gold on purple
};

// The swing: pulled back toward the camera, struck into the carpet (the strike event), back.
std::shared_ptr<engine::AnimatorController> BeaterController() {
    auto hit = std::make_shared<engine::AnimationClip>("Beater_Hit");
    AnimationCurve swing;
    swing.AddKey(0.0f, 0.0f);
    swing.AddKey(0.1f, -40.0f);
    swing.AddKey(0.18f, 22.0f);
    swing.AddKey(0.34f, 0.0f);
    // Moves the child "Swing" and not the beater itself, whose own place and tilt stay untouched.
    // The path is the child's name, so renaming one means renaming the other.
    hit->SetCurve("Swing", AnimatedProperty::LocalEulerX, swing);
    // Fires on the very key at which the swing reaches 22 degrees, so the hit counts when the
    // beater is seen to land. Move the two together.
    hit->AddEvent(0.18f, "OnAnimEventNonParam");
    auto leave = std::make_shared<engine::AnimationClip>("Beater_Leave");
    // Slides along the beater's own x axis, which is tilted by -22 degrees: 5 units become about
    // 4.64 to the right and 1.87 down.
    leave->SetCurve("Swing", AnimatedProperty::LocalPositionX, AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 5.0f));
    auto controller = std::make_shared<engine::AnimatorController>("Beater");
    controller->AddTrigger("Hit");
    controller->AddTrigger("Leave");
    controller->AddState("Idle");
    // Returns to "Idle" by itself once the clip has played through, ready for the next trigger.
    controller->AddState("Hit", hit).AddTransition("Idle").ExitTime(1.0f);
    controller->AddState("Leave", leave);
    // A new trigger during a swing starts it over, so fast tapping is answered at once. A swing
    // restarted before 0.18 s has not yet reached its strike event.
    controller->AddAnyStateTransition("Hit").When("Hit").ToSelf(true);
    // Not restarted by a second trigger, and without a transition back: the beater stays away once
    // it has left.
    controller->AddAnyStateTransition("Leave").When("Leave").ToSelf(false);
    return controller;
}

// Creates the beater and adds one model to each variant's pieces. The list must already have at
// least three entries, because it is written by index.
CarpetGame_SopaBehaviour& BuildBeater(ObjectBuilder& root, std::vector<RewardedObject>& variants) {
    CarpetGame_SopaBehaviour* sopa = nullptr;
    root.Child(kBeaterName, [&](ObjectBuilder& beater) {
        beater.At({1.75f, 1.5f, -0.9f}).Euler({0.0f, 0.0f, -22.0f});
        sopa = &beater.Get().AddComponent<CarpetGame_SopaBehaviour>();
        // The three models share this parent, so one clip swings whichever of them is showing.
        beater.Child("Swing", [&](ObjectBuilder& swing) {
            for (int variant = 0; variant < 3; ++variant)
                swing.Child("Model_" + std::to_string(variant), [&](ObjectBuilder& model) {
                    const BeaterLook& look = kBeaters[variant];
                    model.Child("Handle", [&](ObjectBuilder& b) {
                        b.At({0.0f, 0.25f, 0.0f}).Apply(stage::Shape(P::Capsule(0.06f, 0.7f, 12, 4), look.handle, 0.4f));
                    });
                    model.Child("Loop", [&](ObjectBuilder& b) {
                        // A torus lies flat by default, so the quarter turn about x stands the
                        // ring upright, facing the camera. The knot below is turned the same way
                        // and shares its centre.
                        b.At({0.0f, 0.88f, 0.0f}).Euler({90.0f, 0.0f, 0.0f})
                            .Apply(stage::Shape(P::Torus(0.24f, 0.035f, 28, 8), look.head, 0.5f));
                    });
                    model.Child("Knot", [&](ObjectBuilder& b) {
                        b.At({0.0f, 0.88f, 0.0f}).Euler({90.0f, 0.0f, 0.0f})
                            .Apply(stage::Shape(P::Torus(0.11f, 0.03f, 20, 8), look.head, 0.5f));
                    });
                    variants[static_cast<std::size_t>(variant)].ObjectPieces.emplace_back(model.transform());
                });
        });
        auto& animator = beater.Get().AddComponent<engine::Animator>();
        animator.SetController(BeaterController());
        sopa->_anim = engine::Ref<engine::Animator>(animator);
        // Sits on the same object as the animator, whose clip raises the strike event.
        sopa->_animEvent = engine::Ref<AnimEventTriggerDetector>(beater.Get().AddComponent<AnimEventTriggerDetector>());
    });
    return *sopa;
}

// The counter's pill at the top of the screen, below the heads-up panel, and its pop.
engine::Text& BuildCounter(engine::Canvas& canvas, engine::Animator*& pop) {
    // Anchored to the middle of the canvas's top edge and placed 150 below it. The corner radius
    // of 38 is half the height of 76, which rounds the ends fully.
    engine::Image& pill = ui_widgets::Card("Counter", canvas.transform(), {0.5f, 1.0f}, {0.0f, -150.0f},
                                           {170.0f, 76.0f}, Color(1.0f, 1.0f, 1.0f, 0.95f), 38.0f);
    engine::RectTransform& rect = engine::RectTransform::Require(pill.gameObject());
    engine::RectTransform& labelRect = ui_widgets::Fill("Label", rect.transform());
    engine::Text& label = ui_widgets::Label(labelRect, "0/0", 44, Color(0.92f, 0.42f, 0.36f));
    auto clip = std::make_shared<engine::AnimationClip>("Counter_Hit");
    AnimationCurve bump;
    bump.AddKey(0.0f, 1.0f);
    bump.AddKey(0.08f, 1.25f);
    bump.AddKey(0.2f, 1.0f);
    // The empty path scales the pill itself, and the label grows with it as its child.
    ui_widgets::ScaleCurve(*clip, "", bump);
    auto controller = std::make_shared<engine::AnimatorController>("Counter");
    controller->AddTrigger("Hit");
    controller->AddState("Idle");
    controller->AddState("Hit", clip).AddTransition("Idle").ExitTime(1.0f);
    // Hits that follow within the 0.2 s of the pop restart it, so each one is seen.
    controller->AddAnyStateTransition("Hit").When("Hit").ToSelf(true);
    auto& animator = pill.gameObject().AddComponent<engine::Animator>();
    animator.SetController(controller);
    pop = &animator;
    return label;
}

std::shared_ptr<const engine::Sprite> BeaterIcon(int variant) {
    const BeaterLook& look = kBeaters[variant];
    // The strokes are laid over one another in this order: handle, full disc, a smaller pale disc
    // that makes the first look like a ring, and the knot in its middle. With another order the
    // pale disc would cover the knot.
    return stage::PaintToolIcon("BeaterIcon" + std::to_string(variant),
                                {{{0.3f, 0.15f}, {0.5f, 0.5f}, 0.05f, look.handle},
                                 {{0.62f, 0.68f}, {0.62f, 0.68f}, 0.2f, look.head},
                                 {{0.62f, 0.68f}, {0.62f, 0.68f}, 0.13f, Color(0.86f, 0.94f, 1.0f)},
                                 {{0.62f, 0.68f}, {0.62f, 0.68f}, 0.06f, look.head}});
}

}  // namespace

engine::Prefab MakeCarpetGamePrefab() {
    return engine::Prefab("CarpetGame", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<CarpetGame_MinigameManager>();
        manager.SetGameType(MiniGameTypes::CarpetGame);
        stage::ApplyLighting(root, manager, GardenLight());
        manager._camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kCarpetCameraName, CarpetCamera()));

        // Sized before BuildBeater, which writes into it by index.
        std::vector<RewardedObject> variants(ToolSetHandler::kVariantCount);
        manager.sopa = engine::Ref<CarpetGame_SopaBehaviour>(BuildBeater(root, variants));

        engine::Canvas& canvas = stage::AddCanvas(root, kCarpetCanvasName);
        // Set by BuildCounter and dereferenced right after it, so the two calls have to stay in
        // this order.
        engine::Animator* pop = nullptr;
        engine::Text& label = BuildCounter(canvas, pop);
        manager._levels = MakeLevelPrefabs(engine::Ref<engine::Text>(label), engine::Ref<engine::Animator>(*pop));

        for (int variant = 0; variant < ToolSetHandler::kVariantCount; ++variant)
            variants[static_cast<std::size_t>(variant)].Icon = BeaterIcon(variant);
        // Takes the list over by move, so models and icons have to be in it before this call.
        manager.ToolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtBeaterPrice));
        ListFrontOffers(manager);

        rootObject.SetActive(false);
    });
}

}  // namespace game::carpetgame
