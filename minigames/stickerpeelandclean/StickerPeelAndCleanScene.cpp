/*
 * Assembles the whole mini-game as a prefab: light, camera, desk, canvas and the list of level
 * prefabs. The two public functions differ in the name, the game type and the layouts they pass to
 * MakeStickerTemplate. Its callback adds the minigame manager first, then builds each part and
 * stores the references on it. The levels are put in as prefabs, not as built objects, so the
 * manager holds templates to create them from.
 */
#include "minigames/stickerpeelandclean/StickerPeelAndCleanScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Primitives.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/stickerpeelandclean/PeelAndCleanMinigameManager.h"
#include "minigames/stickerpeelandclean/StickerPeelAndCleanLevels.h"
#include "minigames/stickerpeelandclean/cloth/ClothStage.h"

namespace game::stickerpeelandclean {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;

namespace {

// A bright room in the afternoon: a soft sun from the upper front, a warm ambient.
stage::Lighting DeskLight() {
    stage::Lighting light;
    light.skyTop = {0.60f, 0.78f, 0.98f};
    light.skyHorizon = {0.99f, 0.95f, 0.90f};
    light.skyGround = {0.95f, 0.88f, 0.80f};
    light.ambient = {0.42f, 0.39f, 0.36f};
    light.sunColor = {1.0f, 0.96f, 0.90f};
    light.sunEuler = {58.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

// Frames both devices (up to 2.3 x 3.4) in the upper part of the portrait screen.
stage::CameraPose DeskCamera() {
    stage::CameraPose pose;
    // Looking down at 60 degrees from a height of 4.7, the view's centre meets the desk at z =
    // -3.05 + 4.7 / tan(60) = about -0.34. The device is centred on z = 0, beyond that point, and
    // so appears above the middle of the screen.
    pose.position = {0.0f, 4.7f, -3.05f};
    pose.euler = {60.0f, 0.0f, 0.0f};
    pose.fieldOfView = 52.0f;
    pose.background = {0.99f, 0.95f, 0.90f};
    return pose;
}

// The camera's finish: a short pull back and up over the finished device.
std::shared_ptr<engine::AnimatorController> CameraController(const stage::CameraPose& pose) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    auto finish = std::make_shared<engine::AnimationClip>("Camera_Finish");
    // Both curves start from the pose's own values, so the camera does not jump when the clip
    // begins. It rises from 4.7 to 5.3 and moves back from -3.05 to -3.45. The pose must be the
    // one the camera was created with.
    finish->SetCurve("", AnimatedProperty::LocalPositionY,
                     AnimationCurve::EaseInOut(0.0f, pose.position.y, 0.8f, pose.position.y + 0.6f));
    finish->SetCurve("", AnimatedProperty::LocalPositionZ,
                     AnimationCurve::EaseInOut(0.0f, pose.position.z, 0.8f, pose.position.z - 0.4f));
    auto controller = std::make_shared<engine::AnimatorController>("StickerCamera");
    controller->AddTrigger("Finish");
    controller->AddState("Idle");
    controller->AddState("Finish", finish);
    controller->AddAnyStateTransition("Finish").When("Finish").ToSelf(false);
    return controller;
}

// A maple desk with a dark mat under the device, so the light device stands out.
void BuildDesk(ObjectBuilder& root) {
    root.Child("Desk", [](ObjectBuilder& b) {
        // The slab is 0.4 high with its centre at -0.2, which puts the desk's top at y = 0, the
        // height at which the devices come to rest.
        b.At({0.0f, -0.2f, 1.0f})
            .Apply(stage::Shape(engine::Primitives::RoundedBox({14.0f, 0.4f, 12.0f}, 0.1f, 3),
                                Color(0.90f, 0.74f, 0.55f), 0.2f));
    });
    root.Child("DeskMat", [](ObjectBuilder& b) {
        // Lowered by 0.002 so that the mat's underside sinks into the desk and does not lie in the
        // same plane as its top. The mat then reaches from -0.002 to 0.010.
        b.At({0.0f, kDeskMatHeight * 0.5f - 0.002f, 0.0f})
            .Apply(stage::Shape(engine::Primitives::RoundedBox({3.3f, kDeskMatHeight, 4.3f}, 0.004f, 2),
                                Color(0.25f, 0.33f, 0.50f), 0.1f));
    });
}

}  // namespace

// Takes the layouts by value and moves them into the callback, so the prefab owns its data and can
// be built again from it.
engine::Prefab MakeStickerTemplate(const char* name, MiniGameTypes kind, std::vector<LevelLayout> layouts) {
    return engine::Prefab(name, [kind, layouts = std::move(layouts)](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<PeelAndCleanMinigameManager>();
        manager.SetGameType(kind);
        stage::ApplyLighting(root, manager, DeskLight());

        // One pose serves both the camera and its finish clip, which keeps the clip's first key
        // equal to the camera's position.
        const stage::CameraPose pose = DeskCamera();
        engine::Camera& camera = stage::AddCamera(root, kStickerCameraName, pose);
        camera.gameObject().AddComponent<engine::Animator>().SetController(CameraController(pose));
        manager.Camera = engine::Ref<engine::Camera>(camera);

        BuildDesk(root);

        engine::Canvas& canvas = stage::AddCanvas(root, kStickerCanvasName);
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        // The cloth input is built on the canvas, so the canvas has to exist first.
        manager.ClothInput = engine::Ref<PeelAndCleanClothInput>(BuildClothInput(canvas));

        // A layout without stickers yields an empty prefab, which tests false and is left out. The
        // levels after it then move up by one in LevelPrefabs.
        for (const LevelLayout& layout : layouts)
            if (engine::Prefab level = MakeLevelPrefab(layout))
                manager.LevelPrefabs.push_back(std::move(level));

        // Done last, once everything is wired: the finished root is inactive and has to be
        // activated before the game runs.
        rootObject.SetActive(false);
    });
}

// The game type and the list of layouts belong together: this kind gets the levels with many
// stickers and light dust, the one below those with heavy grime.
engine::Prefab MakeStickerPeelAndCleanPrefab() {
    return MakeStickerTemplate("StickerPeelAndClean", MiniGameTypes::StickerPeelAndClean,
                               StickerLevelLayouts());
}

engine::Prefab MakeStickerPeelAndCleanClothPrefab() {
    return MakeStickerTemplate("StickerPeelAndClean_Cloth", MiniGameTypes::StickerPeelAndClean_Cloth,
                               ClothLevelLayouts());
}

}  // namespace game::stickerpeelandclean
