/*
 * Assembles the mini-game's template in one callback, starting with the manager on the root so
 * that lighting, camera, levels and input can be handed to it as they are made. The level
 * templates are passed on as they are and not built into the scene here. The desk is plain scenery
 * that the manager gets no reference to, but its heights have to agree with kPhoneRest.
 */
#include "minigames/phonecleaning/PhoneCleaningScene.h"

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "minigames/phonecleaning/CP_InputManager.h"
#include "minigames/phonecleaning/CP_MinigameManager.h"
#include "minigames/phonecleaning/PhoneCleaningLevels.h"
#include "minigames/shared/scene/MiniGameCanvas.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::phonecleaning {

using engine::Color;
using engine::ObjectBuilder;
using engine::Vector3;
namespace P = engine::Primitives;

namespace {

stage::Lighting DeskLight() {
    stage::Lighting light;
    light.skyTop = {0.96f, 0.90f, 0.82f};
    light.skyHorizon = {0.98f, 0.94f, 0.88f};
    light.skyGround = {0.90f, 0.80f, 0.66f};
    light.ambient = {0.50f, 0.46f, 0.42f};
    light.sunColor = {1.0f, 0.96f, 0.88f};
    light.sunEuler = {58.0f, 28.0f, 0.0f};
    light.sunIntensity = 0.9f;
    return light;
}

// With a pitch of 67 degrees from 6.6 up, the view axis meets y = 0 at about z = -3.6 + 6.6 / tan
// 67 = -0.8. A phone centred on z = 0 therefore appears above the middle of the picture, with room
// below it.
stage::CameraPose PhoneCamera() {
    stage::CameraPose pose;
    pose.position = {0.0f, 6.6f, -3.6f};
    pose.euler = {67.0f, 0.0f, 0.0f};
    pose.fieldOfView = 46.0f;
    pose.background = {0.96f, 0.88f, 0.76f};
    return pose;
}

// Heights are chosen so that things touch: the top's surface is at -0.5 + 0.5 = 0 and the mat's at
// 0.02 + 0.02 = 0.04, which is where the phone's underside lies (kPhoneRest 0.12 minus half its
// 0.16 thickness). Changing the mat's thickness means moving kPhoneRest too.
void BuildDesk(ObjectBuilder& root) {
    root.Child("Desk", [](ObjectBuilder& desk) {
        stage::Piece(desk, "Top", {0.0f, -0.5f, 0.0f}, P::RoundedBox({16.0f, 1.0f, 16.0f}, 0.1f),
                     Color(0.93f, 0.74f, 0.50f), 0.3f);
        stage::Piece(desk, "Mat", {0.0f, 0.02f, -0.2f}, P::RoundedBox({3.3f, 0.04f, 5.4f}, 0.02f),
                     Color(0.62f, 0.88f, 0.78f), 0.1f);
        desk.Child("Mug", [](ObjectBuilder& mug) {
            mug.At({1.85f, 0.55f, 3.0f}).Apply(stage::Shape(P::Cylinder(0.5f, 1.1f, 28), Color(1.0f, 0.55f, 0.45f), 0.5f));
            mug.Child("Handle", [](ObjectBuilder& h) {
                h.At({0.5f, 0.0f, 0.0f}).Euler({90.0f, 0.0f, 0.0f})
                    .Apply(stage::Shape(P::Torus(0.24f, 0.06f, 20, 8), Color(1.0f, 0.55f, 0.45f), 0.5f));
            });
            stage::Piece(mug, "Coffee", {0.0f, 0.5f, 0.0f}, P::Cylinder(0.44f, 0.05f, 28), Color(0.42f, 0.26f, 0.16f), 0.6f);
        });
        desk.Child("Pencil", [](ObjectBuilder& pencil) {
            pencil.At({-1.75f, 0.09f, 0.6f}).Euler({0.0f, 20.0f, 90.0f})
                .Apply(stage::Shape(P::Capsule(0.09f, 2.2f, 12, 3), Color(1.0f, 0.84f, 0.2f), 0.4f));
        });
    });
}

}  // namespace

engine::Prefab MakePhoneCleaningPrefab() {
    return engine::Prefab("PhoneCleaning", [](engine::GameObject& rootObject) {
        ObjectBuilder root(rootObject);
        auto& manager = rootObject.AddComponent<CP_MinigameManager>();
        manager.SetGameType(MiniGameTypes::PhoneCleaning);
        stage::ApplyLighting(root, manager, DeskLight());
        manager.SetCamera(stage::AddCamera(root, kPhoneCameraName, PhoneCamera()));
        manager.SetLevels(MakePhoneLevels());

        engine::Canvas& canvas = stage::AddCanvas(root, "PhoneCanvas");
        manager.SetInputManager(stage::AddInputSurface(canvas, kInputSurfaceName).AddComponent<CP_InputManager>());

        BuildDesk(root);
        // Switched off last, when the whole tree is in place; an instance does nothing until it is
        // activated.
        rootObject.SetActive(false);
    });
}

}  // namespace game::phonecleaning
