#include "minigames/handheldcleaner/HandheldCleanerScene.h"

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "minigames/handheldcleaner/HandheldCleanerLevels.h"
#include "minigames/handheldcleaner/HandheldCleanerMinigameManager.h"
#include "minigames/handheldcleaner/HandheldCleanerTools.h"
#include "minigames/handheldcleaner/HandheldLevelBehaviour.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/shared/vacuum/VacuumInputManager.h"

namespace game::handheldcleaner {

using engine::Color;
using engine::ObjectBuilder;

namespace {

// A soft morning sun over a warm room.
stage::Lighting RoomLight() {
    stage::Lighting light;
    light.skyTop = {0.62f, 0.80f, 0.98f};
    light.skyHorizon = {0.98f, 0.95f, 0.90f};
    light.skyGround = {0.96f, 0.90f, 0.82f};
    light.ambient = {0.40f, 0.37f, 0.34f};
    light.sunColor = {1.0f, 0.96f, 0.88f};
    light.sunEuler = {55.0f, 25.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

// Looks down at the work area from the player's side; the area fills the upper two thirds of the
// portrait screen and the bottom third, where the thumb drags, shows only the surface's edge. It
// stands a little right of the area's centre, so the tool picker's column in the lower right
// covers none of the items.
stage::CameraPose WorkAreaCamera() {
    stage::CameraPose pose;
    pose.position = {0.25f, 6.5f, -3.9f};
    pose.euler = {63.0f, 0.0f, 0.0f};
    pose.fieldOfView = 54.0f;
    pose.background = {0.98f, 0.95f, 0.90f};
    return pose;
}

}  // namespace

engine::Prefab MakeHandheldCleanerPrefab() {
    return engine::Prefab("HandheldCleaner", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<HandheldCleanerMinigameManager>();
        manager.SetGameType(MiniGameTypes::HandheldCleaner);
        stage::ApplyLighting(root, manager, RoomLight());
        manager.Camera =
            engine::Ref<engine::Camera>(stage::AddCamera(root, kHandheldCameraName, WorkAreaCamera()));

        // The canvas first: every tool listens to its one relay input.
        engine::Canvas& canvas = stage::AddCanvas(root, "HandheldCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        const engine::Ref<RelayInput> input(surface.AddComponent<VacuumInputManager>());

        std::vector<RewardedObject> variants(kToolVariantCount);
        root.Child("Levels", [&](ObjectBuilder& levels) {
            for (int index = 0; index < kLevelCount; ++index) {
                HandheldLevelBehaviour& level = BuildLevel(levels, index, input);
                manager.HandheldLevelBehaviours.emplace_back(level);
                for (int variant = 0; variant < kToolVariantCount; ++variant)
                    if (engine::GameObject* tool = level.Tools[static_cast<std::size_t>(variant)].Get())
                        variants[static_cast<std::size_t>(variant)].ObjectPieces.emplace_back(
                            tool->transform());
            }
        });
        for (int variant = 0; variant < kToolVariantCount; ++variant)
            variants[static_cast<std::size_t>(variant)].Icon = MakeToolIcon(variant);

        root.Child(kCleanParticleName, [&](ObjectBuilder& b) {
            stage::SparkleBurst(b, kWorkAreaCentre + engine::Vector3(0.0f, 0.3f, 0.0f));
            manager.CleanParticle = engine::Ref<engine::GameObject>(b.Get());
        });

        // The picker's column stands in the lower right, beside the thumb's area and below the items.
        manager.ToolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));
        // The offers the level order may put before play; both unlock the best vacuum (tool 2).
        ListFrontOffers(manager);

        rootObject.SetActive(false);
    });
}

}  // namespace game::handheldcleaner
