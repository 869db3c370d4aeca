/*
 * Assembles the whole mini-game as a prefab and wires its parts together. The order matters: the
 * camera pose and the kitchen come first because the dishes are built from them, then the machine
 * fills in the rack and the dish list, and the controller comes last because it takes references
 * to all of these. The manager and the controller end up pointing at each other.
 */
#include "minigames/fitinthedishwasher/FitInTheDishwasherScene.h"

#include <cstddef>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/events/PhysicsRaycaster.h"
#include "engine/physics/Physics.h"
#include "minigames/fitinthedishwasher/DishwasherDishes.h"
#include "minigames/fitinthedishwasher/DishwasherParts.h"
#include "minigames/fitinthedishwasher/DragObject.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherController.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherLevels.h"
#include "minigames/fitinthedishwasher/FitInTheDishwasherMiniGameManager.h"
#include "minigames/fitinthedishwasher/ObjectToFit.h"
#include "minigames/shared/scene/StageKit.h"
#include "ui/tutorial/EasyTutorialHandler.h"

namespace game::fitinthedishwasher {

using engine::ObjectBuilder;
using engine::Ref;

namespace {

stage::Lighting KitchenLight() {
    stage::Lighting light;
    light.skyTop = {0.66f, 0.84f, 0.98f};
    light.skyHorizon = {0.96f, 0.97f, 0.98f};
    light.skyGround = {0.92f, 0.90f, 0.86f};
    light.ambient = {0.48f, 0.46f, 0.43f};
    light.sunColor = {1.0f, 0.97f, 0.92f};
    light.sunEuler = {55.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.8f;
    return light;
}

// The pose is kept as a value because it serves twice: to create the camera and to tell the dish
// builder where the view is from.
stage::CameraPose DishwasherCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, 4.8f, -2.2f};
    pose.euler = {58.0f, 0.0f, 0.0f};
    pose.fieldOfView = 46.0f;
    pose.background = {0.95f, 0.96f, 0.97f};
    return pose;
}

// Carried dishes stay within the kitchen seen on screen.
constexpr float kCarryZMin = -0.9f;
// Only z is limited; a finger that would carry a dish to z = 2.7 leaves it at 2.4, while x stays
// free.
constexpr float kCarryZMax = 2.4f;

}  // namespace

engine::Prefab MakeFitInTheDishwasherPrefab() {
    return engine::Prefab("FitInTheDishwasher", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<FitInTheDishwasherMiniGameManager>();
        manager.SetGameType(MiniGameTypes::FitInTheDishwasher);
        stage::ApplyLighting(root, manager, KitchenLight());
        const stage::CameraPose pose = DishwasherCamera();
        engine::Camera& camera = stage::AddCamera(root, kDishwasherCameraName, pose);
        // The raycaster is used without a check, so this relies on AddCamera having attached one.
        camera.gameObject().GetComponent<engine::PhysicsRaycaster>()->SetEventMask(
            engine::Physics::DefaultRaycastLayers);

        engine::Transform& outside = BuildKitchen(root);
        std::vector<Ref<ObjectToFit>> dishes;
        engine::Transform* rack = nullptr;
        // The callback fills dishes through a reference and BuildMachine sets rack, so both must
        // be done by the time the call returns: the controller below copies the list and
        // dereferences the rack.
        engine::Animator& animator = BuildMachine(root, rack, [&](ObjectBuilder& r) {
            const DishwasherView view{pose.position, kRackRest};
            const auto& looks = DishwasherRack();
            for (std::size_t i = 0; i < looks.size(); ++i) {
                // The loop index becomes the dish's number, and the list is filled in the same
                // order, so objectToFits[i] is the dish described by looks[i]. The level lists
                // depend on this match.
                ObjectToFit& dish = BuildDish(r, outside, looks[i], static_cast<int>(i), view);
                dish.gameObject().GetComponent<DragObject>()->SetClampZ(kCarryZMin, kCarryZMax);
                dishes.emplace_back(dish);
            }
        });

        root.Child("Controller", [&](ObjectBuilder& c) {
            auto& controller = c.Get().AddComponent<FitInTheDishwasherController>();
            controller.SetManager(Ref<FitInTheDishwasherMiniGameManager>(manager));
            controller.miniGameCamera = Ref<engine::Camera>(camera);
            controller.SetStartFinishAnimator(Ref<engine::Animator>(animator));
            controller.objectToFits = dishes;
            controller.SetUnplacedObjectsParent(Ref<engine::Transform>(outside));
            controller.SetPlacedObjectsParent(Ref<engine::Transform>(*rack));
            controller.SetLevels(MakeFitInTheDishwasherLevels());
            auto& tutorial = c.Get().AddComponent<EasyTutorialHandler>();
            // The rack table must not be empty, as this entry is read without a check.
            const ObjectToFit& first = *dishes[static_cast<std::size_t>(kTutorialDish)];
            // The hand uses the dish's own two location transforms, so moving that dish's spot or
            // slot in the rack table moves the hint with it.
            tutorial.SetTutorialPhases(
                {{Ref<engine::Camera>(camera), HandActionTypes::Drag, first.unplacedLocation,
                  first.placedLocation, LoopTypes::Normal, 1.2f}});
            controller.SetEasyTutorialHandler(Ref<EasyTutorialHandler>(tutorial));
            manager.SetController(Ref<FitInTheDishwasherController>(controller));
        });
        rootObject.SetActive(false);
    });
}

}  // namespace game::fitinthedishwasher
