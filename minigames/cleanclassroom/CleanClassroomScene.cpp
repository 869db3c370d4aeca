/*
 * Builds the classroom mini-game's root: manager, lighting, camera, floor, canvas, level templates
 * and tool picker. The manager is added first and then handed each part as it is made, so it is
 * the one place where they all meet. The canvas comes before the input surface and the picker,
 * which both need it. The desks and boards themselves come from the level templates, not from
 * here.
 */
#include "minigames/cleanclassroom/CleanClassroomScene.h"

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/cleanclassroom/ClassroomLevels.h"
#include "minigames/cleanclassroom/EraseDeskInputManager.h"
#include "minigames/cleanclassroom/EraseDeskMinigameManager.h"
#include "minigames/cleanclassroom/EraserTools.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::cleanclassroom {

using engine::Color;
using engine::ObjectBuilder;

namespace {

stage::Lighting ClassroomLight() {
    stage::Lighting light;
    light.skyTop = {0.62f, 0.80f, 0.98f};
    light.skyHorizon = {0.98f, 0.96f, 0.90f};
    light.skyGround = {0.95f, 0.90f, 0.82f};
    light.ambient = {0.46f, 0.43f, 0.40f};
    light.sunColor = {1.0f, 0.96f, 0.88f};
    light.sunEuler = {50.0f, 30.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

stage::CameraPose StartCamera() {
    stage::CameraPose pose;
    // Looking down 30 degrees from y 3.6, the view's centre meets desk height 0.8 after 2.8 / tan
    // 30, about 4.85, which is z 0.25 and close to the desk's middle at 0.3. This is only the
    // opening view; each level brings its own camera target.
    pose.position = {0.0f, 3.6f, -4.6f};
    pose.euler = {30.0f, 0.0f, 0.0f};
    pose.fieldOfView = 50.0f;
    pose.background = {0.98f, 0.95f, 0.88f};
    return pose;
}

}  // namespace

engine::Prefab MakeCleanClassroomPrefab() {
    return engine::Prefab("CleanClassroom", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<EraseDeskMinigameManager>();
        manager.SetGameType(MiniGameTypes::CleanClassroom);
        stage::ApplyLighting(root, manager, ClassroomLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kClassroomCameraName, StartCamera()));
        root.Child("Floor", [](ObjectBuilder& b) {
            // Half the 0.1 thickness below zero, which puts the floor's upper face at y = 0, where
            // the desk's legs end.
            b.At({0.0f, -0.05f, 1.0f})
                .Apply(stage::Shape(engine::Primitives::Box({10.0f, 0.1f, 8.0f}), Color(0.78f, 0.62f, 0.46f), 0.1f));
        });
        engine::Canvas& canvas = stage::AddCanvas(root, "ClassroomCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, "InputSurface");
        manager.InputManager = engine::Ref<EraseDeskInputManager>(surface.AddComponent<EraseDeskInputManager>());
        // The position in the list is the level's index, so the desk is first and the board
        // second.
        for (int index = 0; index < kLevelCount; ++index) manager.LevelPrefabs.push_back(MakeClassroomLevel(index));

        // The picker's pieces are the desk level's models, registered when that level runs.
        std::vector<RewardedObject> variants(kEraserVariantCount);
        for (int v = 0; v < kEraserVariantCount; ++v) variants[static_cast<std::size_t>(v)].Icon = MakeEraserIcon(v);
        manager.ToolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));
        ListFrontOffers(manager);
        // Switched off once everything is attached, so the game stays dormant until its root is
        // activated.
        rootObject.SetActive(false);
    });
}

}  // namespace game::cleanclassroom
