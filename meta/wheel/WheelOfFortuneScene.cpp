/*
 * Assembles the level's template in code: lighting and camera on the root, a backdrop, and a Level
 * child holding the soft wheel and the buttons. The root's manager and the Level's holder are
 * joined by references set here, which the manager follows once the level is activated. Rewarded
 * wheels are only handed over as templates; the holder instantiates one when the upcoming kind is
 * known.
 */
#include "meta/wheel/WheelOfFortuneScene.h"

#include <vector>

#include "core/config/MiniGameTypes.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "meta/wheel/WheelBuilder.h"
#include "meta/wheel/WheelButtons.h"
#include "meta/wheel/WheelOfFortuneLevelManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::wheel {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

stage::Lighting StageLight() {
    stage::Lighting light;
    light.skyTop = {0.62f, 0.52f, 0.90f};
    light.skyHorizon = {0.95f, 0.86f, 0.96f};
    light.skyGround = {0.98f, 0.90f, 0.86f};
    light.ambient = {0.50f, 0.46f, 0.50f};
    light.sunEuler = {30.0f, 20.0f, 0.0f};
    light.sunIntensity = 0.85f;
    return light;
}

stage::CameraPose WheelCamera() {
    stage::CameraPose pose;
    // The camera looks along +z without rotation, so a smaller z is nearer to it: the buttons at
    // -0.6 stand before the wheel at 0, and the backdrop pieces lie behind it.
    pose.position = {0.0f, 0.0f, -11.0f};
    pose.euler = {0.0f, 0.0f, 0.0f};
    pose.fieldOfView = 50.0f;
    pose.background = {0.90f, 0.84f, 0.97f};
    return pose;
}

void BuildBackdrop(ObjectBuilder& root) {
    root.Child("Backdrop", [](ObjectBuilder& backdrop) {
        stage::Piece(backdrop, "Wall", {0.0f, 0.0f, 1.2f}, P::RoundedBox({16.0f, 20.0f, 0.3f}, 0.1f),
                     Color(0.80f, 0.70f, 0.95f), 0.1f);
        backdrop.Child("Sunburst", [](ObjectBuilder& b) {
            // The quarter turn about X makes the cylinder's flat side face the camera. At z 1.0
            // and 0.05 thick, its back is at 1.025, just clear of the wall's front at 1.2 - 0.15 =
            // 1.05.
            b.At({kWheelCentre.x, kWheelCentre.y, 1.0f}).Euler({90.0f, 0.0f, 0.0f});
            b.Apply(stage::Shape(P::Cylinder(3.3f, 0.05f, 64), Color(0.94f, 0.88f, 1.0f), 0.1f));
        });
        // The post the wheel stands on takes no shadows: the buttons' would darken it in a block.
        backdrop.Child("Stand", [](ObjectBuilder& b) {
            b.At({0.0f, -2.4f, 0.9f}).Apply(stage::Shape(P::RoundedBox({1.0f, 4.6f, 0.3f}, 0.12f), Color(0.62f, 0.50f, 0.86f), 0.2f));
            // Has to follow Apply, since the renderer it looks up comes with the shape.
            b.Get().GetComponent<engine::MeshRenderer>()->SetReceiveShadows(false);
        });
    });
}

std::vector<RewardedWheelProperties> RewardedWheels() {
    std::vector<RewardedWheelProperties> rows;
    // One row for each kind that ships with tools. A kind missing from that list finds no row and
    // gets the default wheel set further down.
    for (MiniGameTypes kind : RewardedObjectManager::kShippedToolTypes) rows.push_back({kind, MakeRewardedWheelPrefab(kind)});
    return rows;
}

}  // namespace

engine::Prefab MakeWheelOfFortunePrefab() {
    return engine::Prefab("WheelOfFortune", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        // Created first because the lighting and camera calls below both take it or feed it.
        auto& manager = rootObject.AddComponent<WheelOfFortuneManager>();
        manager.SetGameType(MiniGameTypes::WheelOfFortune);
        stage::ApplyLighting(root, manager, StageLight());
        manager.SetCamera(stage::AddCamera(root, kWheelCameraName, WheelCamera()));
        BuildBackdrop(root);
        root.Child("Level", [&](ObjectBuilder& level) {
            auto& holder = level.Get().AddComponent<WheelOfFortuneLevelManager>();
            level.Child("SoftWheel", [&](ObjectBuilder& b) {
                b.At(kWheelCentre);
                holder.softWheel = engine::Ref<SoftWheel>(BuildSoftWheel(b));
            });
            // The spin and rewarded buttons share this spot because the manager shows them in
            // turn. The no-thanks button lands at y -3.5; its top at -3.22 leaves 0.42 below their
            // bottom edge at -2.8.
            const Vector3 button{0.0f, -2.35f, -0.6f};
            holder.turnButton = engine::Ref<Wheel3DButton>(BuildWheelButton(level, "SpinButton", button, WheelButtonLook::Spin));
            holder.rewardedButton =
                engine::Ref<Wheel3DButton>(BuildWheelButton(level, "RewardedButton", button, WheelButtonLook::Rewarded));
            holder.noThanksButton = engine::Ref<Wheel3DButton>(
                BuildWheelButton(level, "NoThanksButton", button + Vector3(0.0f, -1.15f, 0.0f), WheelButtonLook::NoThanks));
            holder.SetRewardedWheelLevels(RewardedWheels());
            holder.SetDefaultRewardedWheel(MakeDefaultRewardedWheelPrefab());
            manager.SetCurrentLevel(holder);
            // Hidden last, after its children and references are in place; the manager shows it
            // again just before activation.
            level.Active(false);
        });
        rootObject.SetActive(false);
    });
}

}  // namespace game::wheel
