/*
 * Builds the mini-game's root object in code: the manager, its lighting, its level templates and
 * the colour counter they share. The manager is added first because the lighting call and the
 * counter both need it. No level is made here; the manager gets only the templates.
 */
#include "minigames/deepcleaning/DeepCleaningScene.h"

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/paint/ColorCounter.h"
#include "minigames/deepcleaning/DeepCleaningLevels.h"
#include "minigames/deepcleaning/DeepCleaningMinigameManager.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::deepcleaning {

using engine::ObjectBuilder;

namespace {

stage::Lighting LivingRoomLight() {
    stage::Lighting light;
    light.skyTop = {0.70f, 0.84f, 0.99f};
    light.skyHorizon = {1.0f, 0.96f, 0.92f};
    light.skyGround = {0.96f, 0.90f, 0.84f};
    light.ambient = {0.46f, 0.43f, 0.40f};
    light.sunColor = {1.0f, 0.96f, 0.90f};
    light.sunEuler = {50.0f, 24.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

}  // namespace

engine::Prefab MakeDeepCleaningPrefab() {
    return engine::Prefab("DeepCleaning", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<DeepCleaningMinigameManager>();
        manager.SetGameType(MiniGameTypes::DeepCleaning);
        stage::ApplyLighting(root, manager, LivingRoomLight());
        manager.LevelPrefabs = MakeDeepCleaningLevels();
        // The counter sits beside the levels, not inside one, so a single list of colours serves
        // whichever level is played.
        root.Child("ColorCounter", [&](ObjectBuilder& c) {
            auto& counter = c.Get().AddComponent<engine::ColorCounter>();
            std::vector<engine::Color32> entries;
            // The order matters: a vacuum's Color is an index into this list, so entry 1 has to
            // stay the second level's fabric.
            for (const engine::Color& fabric : FabricColors()) entries.emplace_back(fabric);
            counter.SetColors(std::move(entries));
            counter.SetTolerance(kCleanTolerance);
            manager.ColorCounter = engine::Ref<engine::ColorCounter>(counter);
        });
        rootObject.SetActive(false);
    });
}

}  // namespace game::deepcleaning
