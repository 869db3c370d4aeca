/*
 * Builds the template object that the mini-game starts from and wires its parts together. The
 * manager component comes first, because the camera, levels, paint watch, canvas, input and tool
 * picker are then stored in its public fields. No toy exists at this point: the manager connects
 * the counter, the camera and the input to a level during activation.
 */
#include "minigames/teddybear/TeddyBearScene.h"

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/paint/ChangeCounterBehaviour.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/shared/vacuum/VacuumInputManager.h"
#include "minigames/teddybear/TeddyBearLevels.h"
#include "minigames/teddybear/TeddyBearMinigameManager.h"
#include "minigames/teddybear/TeddyBearTools.h"

namespace game::teddybear {

using engine::ObjectBuilder;

namespace {

stage::Lighting NurseryLight() {
    stage::Lighting light;
    light.skyTop = {0.66f, 0.82f, 0.99f};
    light.skyHorizon = {1.0f, 0.95f, 0.92f};
    light.skyGround = {0.97f, 0.91f, 0.86f};
    light.ambient = {0.44f, 0.40f, 0.38f};
    light.sunColor = {1.0f, 0.96f, 0.90f};
    light.sunEuler = {58.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

// With the pitch of 60 degrees looking down, the drop of 5.9 from y = 6.2 to the blanket top at
// 0.3 covers 5.9 / tan 60 = 3.4 along z, so the view's centre meets the blanket near z = 0.
stage::CameraPose TemplateCamera() {
    stage::CameraPose pose;
    pose.position = {0.25f, 6.2f, -3.4f};
    pose.euler = {60.0f, 0.0f, 0.0f};
    pose.fieldOfView = 54.0f;
    return pose;
}

}  // namespace

engine::Prefab MakeTeddyBearPrefab() {
    return engine::Prefab("TeddyBear", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<TeddyBearMinigameManager>();
        manager.SetGameType(MiniGameTypes::TeddyBear);
        stage::ApplyLighting(root, manager, NurseryLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, "TeddyCamera", TemplateCamera()));
        manager.LevelPrefabs = MakeTeddyBearLevels();

        root.Child("PaintWatch", [&](ObjectBuilder& w) {
            auto& counter = w.Get().AddComponent<engine::ChangeCounter>();
            counter.SetTolerance(kCleanTolerance);
            auto& watch = w.Get().AddComponent<ChangeCounterBehaviour>();
            watch.Counter = engine::Ref<engine::ChangeCounter>(counter);
            // The count of dirty texels falls as the toy gets clean, so the end is reached from
            // above.
            watch.SetTrend(Trend::Descending);
            // The lambda refers to the manager component, not to a local of this builder, so it
            // stays usable after the build is done.
            watch.PaintEnd().Subscribe(manager, [&manager] { manager.FinishGame(); });
            manager.ChangeCounter = engine::Ref<ChangeCounterBehaviour>(watch);
        });

        engine::Canvas& canvas = stage::AddCanvas(root, kCanvasName);
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        manager.InputManager = engine::Ref<RelayInput>(surface.AddComponent<VacuumInputManager>());

        // A variant's position here must equal its sucker model's index in the level, or the strip
        // would show one sucker's icon and hand out another.
        std::vector<RewardedObject> variants(kSuckerVariantCount);
        for (int variant = 0; variant < kSuckerVariantCount; ++variant)
            variants[static_cast<std::size_t>(variant)].Icon = MakeSuckerIcon(variant);
        manager.ToolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));
        ListFrontOffers(manager);
        // The root is left inactive so that the manager can set the watch's counter and PaintValue
        // before the watch starts.
        rootObject.SetActive(false);
    });
}

}  // namespace game::teddybear
