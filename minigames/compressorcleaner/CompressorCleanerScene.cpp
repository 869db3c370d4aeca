/*
 * Builds the mini-game's object tree inside a prefab callback and wires its parts together by
 * reference. The tree grows in dependency order: manager, lighting and camera first, then the
 * start marker, the canvas with its drag surface, the tool picker, and finally the controller,
 * which takes references to what was made before it. The manager then gets its link back to the
 * controller, and the whole tree is switched off. Two helpers ahead of the builder supply plain
 * data: the light settings and one icon per variant.
 */
#include "minigames/compressorcleaner/CompressorCleanerScene.h"

#include <string>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/input/DragInputHandler.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "minigames/compressorcleaner/CompressorCleanerController.h"
#include "minigames/compressorcleaner/CompressorCleanerLevels.h"
#include "minigames/compressorcleaner/CompressorCleanerMiniGameManager.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/scene/ToolIcon.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/shared/toolset/ToolPickerScene.h"

namespace game::compressorcleaner {

using engine::Color;
using engine::ObjectBuilder;

namespace {

stage::Lighting WorkshopLight() {
    stage::Lighting light;
    light.skyTop = {0.64f, 0.82f, 0.98f};
    light.skyHorizon = {0.99f, 0.95f, 0.90f};
    light.ambient = {0.46f, 0.43f, 0.40f};
    light.sunEuler = {35.0f, 25.0f, 0.0f};
    light.sunIntensity = 0.8f;
    return light;
}

std::shared_ptr<const engine::Sprite> NozzleIcon(int variant) {
    using stage::IconStroke;
    switch (variant) {
        case 0:
            return stage::PaintToolIcon("NozzleIcon0", {IconStroke{{0.38f, 0.2f}, {0.38f, 0.6f}, 0.13f, Color(0.30f, 0.66f, 1.0f)},
                                                        IconStroke{{0.38f, 0.7f}, {0.38f, 0.7f}, 0.08f, Color::white},
                                                        IconStroke{{0.42f, 0.72f}, {0.85f, 0.72f}, 0.025f, Color(1.0f, 0.25f, 0.25f)}});
        case 1:
            return stage::PaintToolIcon("NozzleIcon1", {IconStroke{{0.35f, 0.28f}, {0.3f, 0.5f}, 0.07f, Color(0.25f, 0.25f, 0.30f)},
                                                        IconStroke{{0.2f, 0.6f}, {0.55f, 0.6f}, 0.11f, Color(1.0f, 0.80f, 0.10f)},
                                                        IconStroke{{0.6f, 0.6f}, {0.88f, 0.6f}, 0.035f, Color(0.22f, 0.22f, 0.26f)}});
        // Takes variant 2 and any other value but 0 and 1, so a larger kVariantCount without a new
        // case would show this icon again for the extra variants.
        default:
            return stage::PaintToolIcon("NozzleIcon2", {IconStroke{{0.35f, 0.25f}, {0.35f, 0.45f}, 0.06f, Color(0.60f, 0.30f, 0.95f)},
                                                        IconStroke{{0.18f, 0.58f}, {0.58f, 0.58f}, 0.14f, Color(1.0f, 0.42f, 0.36f)},
                                                        IconStroke{{0.62f, 0.58f}, {0.86f, 0.58f}, 0.07f, Color(1.0f, 0.82f, 0.25f)}});
    }
}

}  // namespace

engine::Prefab MakeCompressorCleanerPrefab() {
    return engine::Prefab("CompressorCleaner", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<CompressorCleanerMiniGameManager>();
        manager.SetGameType(MiniGameTypes::CompressorCleaner);
        stage::ApplyLighting(root, manager, WorkshopLight());
        stage::CameraPose pose;
        pose.position = kCameraStartPosition;
        pose.euler = kCameraStartEuler;
        pose.fieldOfView = 52.0f;
        // The same three numbers as skyHorizon in WorkshopLight; change both together to keep the
        // camera background equal to the horizon colour.
        pose.background = {0.99f, 0.95f, 0.90f};
        engine::Camera& camera = stage::AddCamera(root, kCompressorCameraName, pose);
        // Set inside the CameraStart callback and dereferenced when the controller is wired, so
        // that child has to be built before the controller.
        engine::Transform* start = nullptr;
        root.Child("CameraStart", [&](ObjectBuilder& b) {
            // Uses the same constants as the camera's own pose above, so the marker and the
            // camera's first position stay equal when the constants change.
            b.At(kCameraStartPosition).Euler(kCameraStartEuler);
            start = &b.transform();
        });

        engine::Canvas& canvas = stage::AddCanvas(root, kCompressorCanvasName);
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        auto& input = surface.AddComponent<DragInputHandler>();

        std::vector<RewardedObject> variants(ToolSetHandler::kVariantCount);
        // The icons have to be in place before the vector is moved into AddToolPicker; its
        // contents can't be relied on after that call.
        for (int variant = 0; variant < ToolSetHandler::kVariantCount; ++variant)
            variants[static_cast<std::size_t>(variant)].Icon = NozzleIcon(variant);
        ToolSetHandler& toolSet = AddToolPicker(rootObject, canvas, std::move(variants), kBoughtNozzlePrice);
        ListFrontOffers(manager);

        root.Child("Controller", [&](ObjectBuilder& b) {
            auto& controller = b.Get().AddComponent<CompressorCleanerController>();
            controller._manager = engine::Ref<CompressorCleanerMiniGameManager>(manager);
            controller.MiniGameCamera = engine::Ref<engine::Camera>(camera);
            controller.MiniGameCanvas = engine::Ref<engine::Canvas>(canvas);
            controller.CameraStartTransform = engine::Ref<engine::Transform>(*start);
            controller._inputHandler = engine::Ref<DragInputHandler>(input);
            controller._toolSetHandler = engine::Ref<ToolSetHandler>(toolSet);
            controller._levels = MakeLevelPrefabs();
            // Closes the loop between the two components. Without this link the manager's camera
            // and canvas getters return empty references, and activation logs an error instead of
            // calling Init.
            manager._controller = engine::Ref<CompressorCleanerController>(controller);
        });

        rootObject.SetActive(false);
    });
}

}  // namespace game::compressorcleaner
