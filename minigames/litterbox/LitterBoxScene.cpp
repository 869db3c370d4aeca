/*
 * Assembles the litter-box level as one prefab and wires its parts together. The manager goes on
 * the root first, and the builders then fill in its references: camera, canvas, disposal box,
 * clumps, scoop and finishing particle. The input is made before the level because the scoop's
 * builder takes a reference to it. The intro clip finds the scoop's model by its path under Level,
 * so that object's place in the tree and its names must match the clip.
 */
#include "minigames/litterbox/LitterBoxScene.h"

#include <memory>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/litterbox/LitterBoxInputManager.h"
#include "minigames/litterbox/LitterBoxLevelManager.h"
#include "minigames/litterbox/LitterBoxMinigameManager.h"
#include "minigames/litterbox/LitterSandBox.h"
#include "minigames/litterbox/LitterTray.h"
#include "minigames/litterbox/PoopScoopController.h"
#include "minigames/litterbox/ScoopBuild.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::litterbox {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::Color;
using engine::ObjectBuilder;
namespace P = engine::Primitives;

namespace {

constexpr float kIntroSeconds = 0.8f;
constexpr float kIntroDrop = 1.4f;  // how far above the sand the scoop starts

stage::Lighting MorningLight() {
    stage::Lighting light;
    light.skyTop = {0.62f, 0.80f, 0.98f};
    light.skyHorizon = {0.98f, 0.95f, 0.90f};
    light.skyGround = {0.95f, 0.92f, 0.88f};
    light.ambient = {0.44f, 0.42f, 0.40f};
    light.sunColor = {1.0f, 0.95f, 0.86f};
    light.sunEuler = {55.0f, -25.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

// Pitched 62 degrees down from a height of 3.9, the view's centre line meets the sand (y 0) about
// 3.9 / tan(62) = 2.07 ahead of the camera, at z = -1.9 + 2.07 = 0.17.
stage::CameraPose BoxCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, 3.9f, -1.9f};
    pose.euler = {62.0f, 0.0f, 0.0f};
    pose.fieldOfView = 52.0f;
    pose.background = {0.95f, 0.93f, 0.90f};
    return pose;
}

void BuildRoom(ObjectBuilder& root) {
    root.Child("Room", [](ObjectBuilder& room) {
        room.Child("Floor", [](ObjectBuilder& b) {
            b.At({0.0f, -0.56f, 0.5f}).Apply(stage::Shape(P::Plane({12.0f, 14.0f}, 1, 1), Color(0.90f, 0.88f, 0.84f), 0.2f));
        });
        // The mat spans y -0.56 to -0.54: it rests on the floor, and the tray, whose underside is
        // at -0.55, sinks 0.01 into it, so no two faces lie in one plane there.
        room.Child("Mat", [](ObjectBuilder& b) {
            b.At({0.0f, -0.55f, 0.5f})
                .Apply(stage::Shape(P::RoundedBox({3.2f, 0.02f, 3.4f}, 0.01f), Color(0.98f, 0.60f, 0.56f), 0.05f));
        });
    });
}

// The intro: the scoop comes down into the box, then the end event starts it.
std::shared_ptr<const engine::AnimatorController> IntroController() {
    // The path starts at the object with the animator (Level): the scoop is its child and the
    // model is the scoop's child. A changed name or an object put in between would leave the curve
    // without a target.
    const std::string model = std::string(kScoopName) + "/" + kModelName;
    auto intro = std::make_shared<engine::AnimationClip>("LitterBox_Intro");
    // Only the model's local height is keyed, from 1.4 at 0 s down to 0 at 0.8 s, so x and z stay
    // as built and the scoop lands on its resting height.
    intro->SetCurve(model, AnimatedProperty::LocalPositionY, AnimationCurve::EaseInOut(0.0f, kIntroDrop, kIntroSeconds, 0.0f));
    // A moment after the scoop has landed: the frame that takes the event writes no pose.
    intro->AddEvent(kIntroSeconds + 0.05f, LitterBoxLevelManager::kEndEvent);
    auto controller = std::make_shared<engine::AnimatorController>("LitterBox_Level");
    controller->AddState("Intro", intro);
    return controller;
}

}  // namespace

engine::Prefab MakeLitterBoxPrefab() {
    return engine::Prefab("LitterBox", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<LitterBoxMinigameManager>();
        manager.SetGameType(MiniGameTypes::LitterBox);
        stage::ApplyLighting(root, manager, MorningLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kCameraName, BoxCamera()));

        engine::Canvas& canvas = stage::AddCanvas(root, kCanvasName);
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        const engine::Ref<LitterBoxInputManager> input(surface.AddComponent<LitterBoxInputManager>());

        BuildRoom(root);
        root.Child("Level", [&](ObjectBuilder& level) {
            manager.SandBox = engine::Ref<LitterSandBox>(BuildLitterTray(level));
            BuildClumps(level, manager);
            PoopScoopController& scoop = BuildPoopScoop(level, input);
            manager.Controller = engine::Ref<PoopScoopController>(scoop);
            // The animator must sit on the same object as LitterBoxLevelManager, which looks it up
            // there when it wakes. It is stored disabled; the level manager's Start switches it
            // on.
            level.With<engine::Animator>([](engine::Animator& a) {
                a.SetController(IntroController());
                a.SetEnabled(false);
            });
            level.With<LitterBoxLevelManager>(
                [&](LitterBoxLevelManager& l) { l.SetController(engine::Ref<PoopScoopController>(scoop)); });
        });
        root.Child("CleanParticle", [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, {0.0f, 0.3f, 0.45f}, 0.35f);
            manager.CleanParticle = engine::Ref<engine::GameObject>(b.Get());
        });
        // Stored inactive, so the intro does not start until the root is activated.
        rootObject.SetActive(false);
    });
}

}  // namespace game::litterbox
