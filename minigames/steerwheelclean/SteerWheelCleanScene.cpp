/*
 * Assembles the whole mini-game as one object tree inside the prefab's lambda and wires its parts
 * together. The manager comes first, because later steps store their results in it: the cloth
 * needs its camera, and the picker needs the models that BuildCloth puts into its Tools. In play,
 * the input surface's component serves the ClothController, which is given the painter, and the
 * wheel's watch ends the run through FinishGame.
 */
#include "minigames/steerwheelclean/SteerWheelCleanScene.h"

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/paint/Painter.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/SparkleBurst.h"
#include "minigames/shared/scene/StageKit.h"
#include "minigames/shared/toolset/ToolPickerScene.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/steerwheelclean/ClothController.h"
#include "minigames/steerwheelclean/ClothInputManager.h"
#include "minigames/steerwheelclean/ClothTools.h"
#include "minigames/steerwheelclean/SteeringWheelMinigameManager.h"
#include "minigames/steerwheelclean/SteeringWheelModel.h"

namespace game::steerwheelclean {

using engine::ObjectBuilder;
using engine::Vector3;

namespace {

constexpr float kEyeHeight = 4.4f;  // the camera's height: the rays' origins' distance to the wheel's plane
constexpr float kNearPlane = 0.3f;  // the camera's near plane (its default)

// A bright day seen through the windshield, a warm cabin light.
stage::Lighting CabinLight() {
    stage::Lighting light;
    light.skyTop = {0.50f, 0.74f, 0.98f};
    light.skyHorizon = {0.90f, 0.95f, 1.0f};
    light.skyGround = {0.86f, 0.84f, 0.80f};
    light.ambient = {0.46f, 0.43f, 0.40f};
    light.sunColor = {1.0f, 0.97f, 0.90f};
    light.sunEuler = {30.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

// With the constants here the camera stands at z = -0.5 - 4.4 - 0.3 = -5.2, its near plane at
// -4.9, and 4.4 further on lies the wheel's plane at -0.5. kEyeHeight sets both the height and the
// distance, so changing it moves the camera on two axes. kNearPlane is only used in this sum and
// is not passed to the camera, so it has to equal the camera's real value.
stage::CameraPose DriverCamera() {
    stage::CameraPose pose;
    // The rays start on the near plane (0.3 ahead): the plane of the cloth's targets is then
    // the wheel's.
    pose.position = {0.0f, kEyeHeight, kWheelPlaneZ - kEyeHeight - kNearPlane};
    pose.euler = {0.0f, 0.0f, 0.0f};
    pose.fieldOfView = 50.0f;
    pose.background = {0.86f, 0.93f, 1.0f};
    return pose;
}

// Fills `models` in variant order for the caller and returns the controller. The lambdas write to
// locals of this function, which works because Child runs them before it returns.
ClothController& BuildCloth(ObjectBuilder& root, const engine::Ref<engine::Camera>& camera,
                            const engine::Ref<ClothInputManager>& input, std::vector<engine::Ref<engine::GameObject>>& models) {
    ClothController* controller = nullptr;
    root.Child(kClothName, [&](ObjectBuilder& cloth) {
        cloth.At({kWheelCentre.x + 0.55f, kWheelCentre.y - 0.6f, kWheelPlaneZ - kClothGap});
        models = BuildClothModels(cloth);
        engine::GameObject* painter = nullptr;
        cloth.Child(kClothPainterName, [&](ObjectBuilder& b) {
            painter = &b.Get();
            // The cloth lies at z = -0.59, so the offset of 0.09 + 0.075 puts the brush at -0.425,
            // the wheel's centre. Its radius of 0.19 spans -0.615 to -0.235, which encloses the
            // rim's tube from -0.5 to -0.35. A change to the gap or the rim's thickness carries
            // through by itself.
            b.At({0.0f, 0.0f, kClothGap + kRimThickness}).With<engine::Painter>([](engine::Painter& p) {
                p.SetMode(engine::BlendMode::Restore);
                p.SetRadius(0.19f);
                p.SetHardness(0.65f);
                p.SetOpacity(1.0f);
            });
            b.Active(false);
        });
        controller = &cloth.Get().AddComponent<ClothController>();
        controller->Camera = camera;
        // Must be the layer that the wheel's box colliders are built on, or the cloth's ray would
        // not find the wheel.
        controller->LayerMask = engine::LayerMask::Of(kWheelLayer);
        controller->SetInputManager(input);
        // `painter` was set by the child lambda above, so this has to follow that Child call.
        controller->SetPaintObject(engine::Ref<engine::GameObject>(*painter));
    });
    return *controller;
}

}  // namespace

engine::Prefab MakeSteerWheelCleanPrefab() {
    return engine::Prefab("SteerWheelClean", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<SteeringWheelMinigameManager>();
        manager.SetGameType(MiniGameTypes::SteerWheelClean);
        stage::ApplyLighting(root, manager, CabinLight());
        manager.Camera = engine::Ref<engine::Camera>(stage::AddCamera(root, kWheelCameraName, DriverCamera()));

        BuildDashboard(root);
        const WheelParts wheel = BuildWheel(root);
        manager.FinishAnimator = wheel.finishAnimator;
        // The manager outlives this lambda as a component of the root, so capturing it by
        // reference holds. Repeated signals do no harm, as FinishGame ignores all but the first.
        wheel.watch->PaintEnd().Subscribe(manager, [&manager] { manager.FinishGame(); });

        engine::Canvas& canvas = stage::AddCanvas(root, "WheelCanvas");
        manager.Canvas = engine::Ref<engine::Canvas>(canvas);
        engine::GameObject& surface = stage::AddInputSurface(canvas, kInputSurfaceName);
        const engine::Ref<ClothInputManager> input(surface.AddComponent<ClothInputManager>());

        // Needs manager.Camera and the input component from above, and fills manager.Tools for the
        // picker below.
        BuildCloth(root, manager.Camera, input, manager.Tools);

        root.Child("FinishParticle", [&](ObjectBuilder& b) {
            // The offset puts the burst at z = -0.275, behind the rim's back at -0.35 as the
            // camera sees it.
            stage::SparkleBurst(b, kWheelCentre + Vector3(0.0f, -0.2f, 0.15f), 0.8f);
            manager.FinishParticle = engine::Ref<engine::GameObject>(b.Get());
        });

        // One index ties together a variant's icon, its model and its place in the picker. Tools
        // must already hold kClothVariantCount models here, since it is indexed without a check.
        std::vector<RewardedObject> variants(kClothVariantCount);
        for (int variant = 0; variant < kClothVariantCount; ++variant) {
            auto& v = variants[static_cast<std::size_t>(variant)];
            v.Icon = MakeClothIcon(variant);
            v.ObjectPieces.emplace_back(manager.Tools[static_cast<std::size_t>(variant)]->transform());
        }
        // The list is moved into the picker, so `variants` must not be read after this call.
        manager.ToolSetHandler =
            engine::Ref<ToolSetHandler>(AddToolPicker(rootObject, canvas, std::move(variants), kBoughtToolPrice));

        ListFrontOffers(manager);
        rootObject.SetActive(false);
    });
}

}  // namespace game::steerwheelclean
