/*
 * Assembles the inactive template of the mini-game: manager, light, level templates, canvas, d-pad
 * and tool picker under one root. The manager is added first because the later steps pass their
 * results to it, and both the d-pad surface and the picker need the canvas to exist before them.
 * Level variants are handed over as prefabs and are not instantiated here.
 */
#include "minigames/tyrecleaning/TyreCleaningScene.h"

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/tyrecleaning/TierCleaningInputManager.h"
#include "minigames/tyrecleaning/TierCleaningMiniGameManager.h"
#include "minigames/tyrecleaning/TyreCleaningLevels.h"
#include "minigames/tyrecleaning/TyreHoseBuilder.h"

namespace game::tyrecleaning {

namespace {

stage::Lighting WorkshopLight() {
    stage::Lighting light;
    light.skyTop = {0.70f, 0.80f, 0.92f};
    light.skyHorizon = {0.92f, 0.94f, 0.97f};
    light.skyGround = {0.85f, 0.85f, 0.86f};
    light.ambient = {0.46f, 0.45f, 0.44f};
    light.sunColor = {1.0f, 0.97f, 0.92f};
    light.sunEuler = {35.0f, -25.0f, 0.0f};
    light.sunIntensity = 0.95f;
    return light;
}

}  // namespace

engine::Prefab MakeTyreCleaningPrefab() {
    return engine::Prefab("TyreCleaning", [](engine::GameObject& rootObject) {
        engine::ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<TierCleaningMiniGameManager>();
        manager.SetGameType(MiniGameTypes::TyreCleaning);
        stage::ApplyLighting(root, manager, WorkshopLight());
        manager.SetLevels(MakeTyreLevels());

        engine::Canvas& canvas = stage::AddCanvas(root, "TyreCanvas");
        manager.SetMiniGameCanvas(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        manager.SetInputManager(surface.AddComponent<TierCleaningInputManager>());

        // One entry per tool variant, with just the icon filled in; the pieces cannot be named
        // yet, as they belong to a level that the manager creates later.
        std::vector<RewardedObject> variants(kToolVariantCount);
        for (int v = 0; v < kToolVariantCount; ++v) variants[static_cast<std::size_t>(v)].Icon = MakeHoseIcon(v);
        manager.SetToolSetHandler(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));
        ListFrontOffers(manager);

        // The template is stored switched off, so that a copy does not run before it is activated.
        rootObject.SetActive(false);
    });
}

}  // namespace game::tyrecleaning
