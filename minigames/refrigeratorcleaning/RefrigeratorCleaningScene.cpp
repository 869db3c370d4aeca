/*
 * Turns the fridge layouts into the mini-game's root template in two stages. The fridge templates
 * are made at once, so refused layouts drop out before the root template exists. The scene itself
 * is built later, in a callback held by the prefab, which hangs light, camera, kitchen and canvas
 * on one root, hands the manager its references and leaves the root inactive.
 */
#include "minigames/refrigeratorcleaning/RefrigeratorCleaningScene.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/InputEventHandler.h"
#include "core/minigame/template/TemplateMiniGameScene.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "minigames/refrigeratorcleaning/RefrigatorInputManager.h"
#include "minigames/refrigeratorcleaning/RefrigatorMinigameManager.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::refrigeratorcleaning {

using engine::Color;
using engine::ObjectBuilder;
namespace P = engine::Primitives;

namespace {

const stage::Lighting kKitchenLight{.skyTop = {0.62f, 0.80f, 0.98f},
                                    .skyHorizon = {0.98f, 0.95f, 0.90f},
                                    .skyGround = {0.95f, 0.90f, 0.84f},
                                    .ambient = {0.45f, 0.42f, 0.39f},
                                    .sunColor = {1.0f, 0.97f, 0.90f},
                                    .sunEuler = {35.0f, 30.0f, 0.0f},
                                    .sunIntensity = 0.8f};

// The camera stands at negative z and looks along +z with a slight tilt, so throughout the scene a
// smaller z is nearer to the player.
const stage::CameraPose kFridgeCamera{.position = {0.3f, 2.55f, -8.4f},
                                      .euler = {3.0f, 0.0f, 0.0f},
                                      .fieldOfView = 48.0f,
                                      .background = {0.99f, 0.95f, 0.88f}};

void BuildKitchen(ObjectBuilder& root) {
    root.Child("Kitchen", [](ObjectBuilder& kitchen) {
        kitchen.Child("Wall", [](ObjectBuilder& b) {
            b.At({0.0f, 3.0f, 1.9f}).Apply(stage::Shape(P::Box({12.0f, 6.0f, 0.1f}), Color(0.99f, 0.94f, 0.84f), 0.05f));
            b.With<engine::BoxCollider>();
            b.Get().AddComponent<InputEventHandler>();
            b.Get().AddComponent<RefrigatorInputManager>();
        });
        kitchen.Child("Tiles", [](ObjectBuilder& b) {
            // The wall's front face is at 1.9 - 0.05 = 1.85 and the tiles span 1.83 to 1.85, so
            // the band lies on the wall instead of vanishing inside it.
            b.At({0.0f, 2.6f, 1.84f}).Apply(stage::Shape(P::Box({12.0f, 1.2f, 0.02f}), Color(0.66f, 0.90f, 0.82f), 0.4f));
        });
        kitchen.Child("Floor", [](ObjectBuilder& b) {
            b.At({0.0f, 0.0f, -2.0f}).Apply(stage::Shape(P::Plane({12.0f, 9.0f}, 1, 1), Color(0.90f, 0.74f, 0.55f), 0.15f));
        });
    });
}

}  // namespace

engine::Prefab MakeRefrigeratorCleaningPrefab() {
    return MakeRefrigeratorCleaningPrefab(FridgeLayouts());
}

engine::Prefab MakeRefrigeratorCleaningPrefab(const std::vector<FridgeLayout>& layouts) {
    std::vector<engine::Prefab> fridges;
    // A refused layout comes back as an empty prefab, which tests false and is skipped. The others
    // keep their order, so refusing the second of three makes the third one variant 1.
    for (const FridgeLayout& layout : layouts)
        if (engine::Prefab fridge = MakeFridgePrefab(layout)) fridges.push_back(std::move(fridge));
    if (fridges.empty()) {
        engine::log::Error("The fridge mini-game has no playable fridge; its levels play the template stage");
        return MakeTemplateMiniGamePrefab(MiniGameTypes::RefrigeratorCleaning);
    }
    // The callback owns the list, since it runs after this function's locals are gone.
    return engine::Prefab("RefrigeratorCleaning", [fridges = std::move(fridges)](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<RefrigatorMinigameManager>();
        manager.SetGameType(MiniGameTypes::RefrigeratorCleaning);
        stage::ApplyLighting(root, manager, kKitchenLight);
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kFridgeCameraName, kFridgeCamera));
        BuildKitchen(root);
        manager.Canvas = engine::Ref<engine::Canvas>(stage::AddCanvas(root, "FridgeCanvas"));
        // Copied, not moved: the callback keeps its own list for the next time the template is
        // instantiated.
        manager.LevelPrefabs = fridges;
        rootObject.SetActive(false);
    });
}

}  // namespace game::refrigeratorcleaning
